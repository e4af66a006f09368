#pragma once
// The battle set-up window "New Battle": who the computer plays, play by e-mail, the computer's
// style, visibility and fog of war, and the scenario options of the battle about to start. Start
// (result 1) writes the choices into the game options and the scenario options and names the
// scenario file to load; Cancel (result 2) writes nothing, but a computer-side choice has taken
// effect the moment it was made. The controls keep their states from one showing to the next.

#include <QString>
#include <filesystem>

#include "platform/modal_form.h"
#include "ui/new_game_options.h"

class ArrowPair;
class GraphicButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QRadioButton;
class TMy_Panel;

class TNewGame : public ModalForm {
    Q_OBJECT

  public:
    explicit TNewGame(QWidget* parent);

    // The full path of the scenario file the last Start chose; empty before the first Start.
    const std::filesystem::path& ScenarioToLoad() const { return scenarioToLoad_; }

  protected:
    void FormActivate() override;

  private:
    // The window's controls, built once (new_game_layout.cpp).
    void BuildControls();
    void BuildGameRows(QWidget* frame);
    void BuildStartBlock(QWidget* frame);
    void BuildCavalryGroup(QWidget* options);
    void BuildWarBandsGroup(QWidget* options);
    void ConnectHandlers();

    // The click sound, silent while the window sets its own controls.
    void ClickSound();
    void CmpSideAClick(bool checked);
    void CmpSideBClick(bool checked);
    void CmpBothClick(bool checked);
    void CmpNoneClick(bool checked);
    void ChoiceClick(bool checked);
    void BoxClick(bool checked);
    void VisUDClick(bool up);
    void WarriorUDClick(bool up);
    void IRf1Click(bool up);
    void IRf2Click(bool up);
    void IRf3Click(bool up);
    void HistSetUpClick();
    void BeginGmeClick();
    void CancelGmeClick();

    void ComputerSideChosen(int32_t side, bool pbemAllowed);
    void RifleClick(int32_t rifle, bool up);
    void ApplyHistoricalSetup();
    void ShowVisibilityRange();
    void ShowWarriorCount();
    void ShowRifleMix();
    void LoadSideNames();

    bool LoadingControls = false;
    WorkingOptionsBlock WorkingOptions{};
    std::filesystem::path ScenarioFolder;
    std::filesystem::path scenarioToLoad_;

    TMy_Panel* My_Panel1;
    QLabel* oxLabel1;
    QLabel* Label2;
    QRadioButton* CmpSideA;
    QRadioButton* CmpSideB;
    QRadioButton* CmpBoth;
    QRadioButton* CmpNone;
    QButtonGroup* computerGroup;
    QCheckBox* PBEMBox;
    QRadioButton* AIBal;
    QRadioButton* AIAgr;
    QRadioButton* AIDef;
    QButtonGroup* styleGroup;
    QLabel* S2V;
    QRadioButton* S2A;
    QRadioButton* S2D;
    QButtonGroup* visibilityGroup;
    ArrowPair* VisUD;
    QLabel* RngLbl;
    QRadioButton* FogOn;
    QRadioButton* FogOff;
    QButtonGroup* fogGroup;
    QRadioButton* CavDiv;
    QRadioButton* CavUnt;
    QRadioButton* Add2Cav;
    QButtonGroup* dispositionGroup;
    QRadioButton* CavRf1;
    QRadioButton* CavRf2;
    QButtonGroup* cavalryRifleGroup;
    QCheckBox* SabreBox;
    QCheckBox* GatBox;
    ArrowPair* WarriorUD;
    QLabel* WarriorLbl;
    ArrowPair* IRf1;
    ArrowPair* IRf2;
    ArrowPair* IRf3;
    QLabel* IR1Lbl;
    QLabel* IR2Lbl;
    QLabel* IR3Lbl;
    QRadioButton* IAmoHi;
    QRadioButton* IAmoLo;
    QRadioButton* IAmoRnd;
    QButtonGroup* ammunitionGroup;
    QRadioButton* RdyHi;
    QRadioButton* RdyLo;
    QRadioButton* RdyRnd;
    QButtonGroup* readinessGroup;
    GraphicButton* HistSetUp;
    GraphicButton* StartBtn;
    GraphicButton* XGame;
};
