/*
 * Runs the battle set-up dialog, whose state is split in two: values changed by arrows live in
 * WorkingOptions, while radio buttons and check boxes hold their own state until Start reads them.
 * FormActivate fills both, from presets when no battle is running and otherwise partly from the
 * running game. Arrow handlers step WorkingOptions and then redraw the labels. BeginGmeClick
 * gathers both halves into the game's settings, picks the scenario path and closes the window.
 */
#include "ui/new_game_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <string>

#include "files/paths.h"
#include "files/scenario_file.h"
#include "model/battle_state.h"
#include "model/game_ui.h"
#include "model/sounds.h"

namespace {

// Selects a choice by program; its effect runs only when the selection changes.
void Select(QRadioButton* choice) {
    choice->setChecked(true);
}

// Leaves a group with no choice selected.
void SelectNone(QButtonGroup* group) {
    // An exclusive group refuses to uncheck its selected button, so exclusivity is lifted for the
    // loop and restored afterwards.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons()) button->setChecked(false);
    group->setExclusive(true);
}

}  // namespace

// The control pointers have no initial values, so BuildControls has to run before anything uses
// them.
TNewGame::TNewGame(QWidget* parent) : ModalForm(parent, 635, 393, Centre::Screen) {
    setObjectName(QStringLiteral("NewGame"));
    setWindowTitle(QStringLiteral("New Battle"));
    BuildControls();
    ConnectHandlers();
}

void TNewGame::FormActivate() {
    // Setting controls below can run their click handlers; this flag keeps ClickSound silent
    // meanwhile. It must be cleared again at the end, or later clicks would stay silent too.
    LoadingControls = true;
    // A fresh copy at each showing drops the arrow steps left over from a cancelled one.
    WorkingOptions = CopyWorkingOptions();
    ScenarioFolder = FindNoCase(ProgramDir, "scenarios");

    if (!BattleRunning) {
        Select(CmpNone);
        Select(FogOn);
        Select(AIBal);
        Select(S2D);
        ApplyHistoricalSetup();
    } else {
        switch (ComputerSide) {
            case kComputerSide1:
                Select(CmpSideA);
                break;
            case kComputerSide2:
                Select(CmpSideB);
                break;
            case kComputerNeither:
                Select(CmpNone);
                break;
            case kComputerBoth:
                Select(CmpBoth);
                break;
            default:
                // An unknown side leaves all four buttons clear; BeginGmeClick then finds none
                // checked and keeps ComputerSide as it is.
                SelectNone(computerGroup);
                break;
        }
        if (AIStyle == kStyleBalanced) Select(AIBal);
        if (AIStyle == kStyleAggressive) Select(AIAgr);
        if (AIStyle == kStyleCautious) Select(AIDef);
        Select(FogOfWar != 0 ? FogOn : FogOff);
    }

    ShowVisibilityRange();

    // The rows from here on follow WorkingOptions whether or not a battle is running.
    // ApplyHistoricalValues does not write the disposition, cavalry rifle, sabre and Gatling
    // slots, so these show what was copied from SetupOptions.
    const int32_t disposition = WorkingOptions[kSlotCavalryDisposition];
    Select(disposition == 1 ? CavDiv : disposition == 2 ? CavUnt : Add2Cav);
    Select(WorkingOptions[kSlotCavalryRifle] == 0 ? CavRf1 : CavRf2);
    SabreBox->setChecked(WorkingOptions[kSlotSabresIssued] == 1);
    GatBox->setChecked(WorkingOptions[kSlotGatlingGuns] == 1);
    const int32_t ammunition = WorkingOptions[kSlotIndianAmmoLevel];
    Select(ammunition == 1 ? IAmoHi : ammunition == 0 ? IAmoLo : IAmoRnd);
    const int32_t readiness = WorkingOptions[kSlotIndianReadiness];
    // Any value other than 100 or 0 selects RdyRnd, which includes the 125 that BeginGmeClick
    // stores for that choice.
    Select(readiness == 100 ? RdyHi : readiness == 0 ? RdyLo : RdyRnd);
    ShowWarriorCount();
    ShowRifleMix();

    LoadSideNames();

    Ui().PlaySoundEffect(kSoundWindowOpens, kSoundModeAsync);
    LoadingControls = false;
}

// The side names come from the first scenario file found, whichever disposition is selected. With
// no files an empty path is passed, and if loading fails the labels keep their present texts.
void TNewGame::LoadSideNames() {
    const std::vector<std::string> files = FindScenarioFiles();
    std::string side1;
    std::string side2;
    if (LoadScenarioSummary(files.empty() ? std::string() : files.front(), side1, side2)) {
        CmpSideA->setText(QString::fromStdString(side1));
        CmpSideB->setText(QString::fromStdString(side2));
        S2V->setText(QStringLiteral("Visibility"));
    }
}

void TNewGame::ClickSound() {
    if (!LoadingControls) Ui().PlaySoundEffect(kSoundClick, kSoundModeAsync);
}

// Play by e-mail is offered only when the computer plays neither side. The box is unchecked as
// well as disabled because BeginGmeClick looks at its check mark, not at whether it is enabled.
void TNewGame::ComputerSideChosen(int32_t side, bool pbemAllowed) {
    ClickSound();
    ComputerSide = side;
    if (!pbemAllowed) PBEMBox->setChecked(false);
    PBEMBox->setEnabled(pbemAllowed);
}

// A change of selection also unchecks the previous button; testing checked lets only the newly
// chosen one act.
void TNewGame::CmpSideAClick(bool checked) {
    if (checked) ComputerSideChosen(kComputerSide1, false);
}

void TNewGame::CmpSideBClick(bool checked) {
    if (checked) ComputerSideChosen(kComputerSide2, false);
}

void TNewGame::CmpBothClick(bool checked) {
    if (checked) ComputerSideChosen(kComputerBoth, false);
}

void TNewGame::CmpNoneClick(bool checked) {
    if (checked) ComputerSideChosen(kComputerNeither, true);
}

void TNewGame::ChoiceClick(bool checked) {
    if (checked) ClickSound();
}

void TNewGame::BoxClick(bool) {
    ClickSound();
}

// The click sounds even when the range is already at its bound and the step changes nothing.
void TNewGame::VisUDClick(bool up) {
    ClickSound();
    StepVisibilityRange(WorkingOptions, up);
    ShowVisibilityRange();
}

void TNewGame::WarriorUDClick(bool up) {
    ClickSound();
    StepWarriors(WorkingOptions, up);
    ShowWarriorCount();
}

// A step moves 10 between two shares, so all three labels are redrawn rather than just the clicked
// one.
void TNewGame::RifleClick(int32_t rifle, bool up) {
    ClickSound();
    StepRifleShare(WorkingOptions, rifle, up);
    ShowRifleMix();
}

// The numbers 0, 1 and 2 passed by these three handlers must match the order of the shares array
// in StepRifleShare.
void TNewGame::IRf1Click(bool up) {
    RifleClick(0, up);
}
void TNewGame::IRf2Click(bool up) {
    RifleClick(1, up);
}
void TNewGame::IRf3Click(bool up) {
    RifleClick(2, up);
}

void TNewGame::HistSetUpClick() {
    ClickSound();
    ApplyHistoricalSetup();
}

// Slots and controls are both set, because Start reads ammunition, readiness and the cavalry
// choices from the buttons, not from WorkingOptions. The labels come last since they show the new
// slot values.
void TNewGame::ApplyHistoricalSetup() {
    ApplyHistoricalValues(WorkingOptions);
    Select(IAmoLo);
    Select(CavDiv);
    Select(CavRf1);
    Select(RdyLo);
    SabreBox->setChecked(false);
    GatBox->setChecked(false);
    ShowVisibilityRange();
    ShowWarriorCount();
    ShowRifleMix();
}

void TNewGame::ShowVisibilityRange() {
    // The slot counts hundreds of yards, so 10 is shown as 1000.
    RngLbl->setText(QStringLiteral("Range: %1 Yrds").arg(WorkingOptions[kSlotVisibilityRange] * 100));
}

void TNewGame::ShowWarriorCount() {
    WarriorLbl->setText(QString::number(WorkingOptions[kSlotWarriorsInVillage]));
}

void TNewGame::ShowRifleMix() {
    IR1Lbl->setText(QStringLiteral("Repeater: %1%").arg(WorkingOptions[kSlotRepeaterPct]));
    IR2Lbl->setText(QStringLiteral("Carbine: %1%").arg(WorkingOptions[kSlotCarbinePct]));
    IR3Lbl->setText(QStringLiteral("Bow: %1%").arg(WorkingOptions[kSlotBowPct]));
}

void TNewGame::BeginGmeClick() {
    ClickSound();

    // Select has no effect on a button that is already selected, so the side is taken from the
    // buttons once more here.
    if (CmpSideA->isChecked()) ComputerSide = kComputerSide1;
    if (CmpSideB->isChecked()) ComputerSide = kComputerSide2;
    if (CmpNone->isChecked()) ComputerSide = kComputerNeither;
    if (CmpBoth->isChecked()) ComputerSide = kComputerBoth;
    FogOfWar = FogOn->isChecked() ? 1 : 0;
    if (AIBal->isChecked()) AIStyle = kStyleBalanced;
    if (AIAgr->isChecked()) AIStyle = kStyleAggressive;
    if (AIDef->isChecked()) AIStyle = kStyleCautious;
    VisibilityAlways = S2A->isChecked() ? 1 : 0;
    PlayByEmail = PBEMBox->isChecked() ? 1 : 0;

    // Radio and check box choices are never written to WorkingOptions by their handlers, so they
    // are turned into option values here.
    CavalryDisposition() = CavDiv->isChecked() ? 1 : CavUnt->isChecked() ? 2 : 3;
    CavalryRifle() = CavRf1->isChecked() ? 0 : 1;
    SabresIssued() = SabreBox->isChecked() ? 1 : 0;
    GatlingGuns() = GatBox->isChecked() ? 1 : 0;
    WarriorsInVillage() = WorkingOptions[kSlotWarriorsInVillage];
    IndianAmmoLevel() = IAmoHi->isChecked() ? 1 : IAmoLo->isChecked() ? 0 : 2;
    IndianReadiness() = RdyHi->isChecked() ? 100 : RdyLo->isChecked() ? 0 : 125;
    // These slots have no button to read; WorkingOptions is the only place that holds them.
    for (const int32_t slot : {kSlotRepeaterPct, kSlotCarbinePct, kSlotBowPct, kSlotCombatWeaponMixPct,
                               kSlotCombatWeaponMixRest, kSlotVisibilityRange}) {
        SetupOptions[slot] = WorkingOptions[slot];
    }

    ReservedWords[1] = 0;
    MoraleModifier[1] = 0;
    MoraleModifier[2] = 0;

    // Needs the disposition stored above: with CavUnt checked it is 2, which gives ZAR001.k7s. The
    // path is set before done so that it is ready when the window closes.
    scenarioToLoad_ = FindNoCase(ScenarioFolder, ScenarioFileForDisposition(CavalryDisposition()));
    done(kModalOk);
}

void TNewGame::CancelGmeClick() {
    ClickSound();
    done(kModalCancel);
}
