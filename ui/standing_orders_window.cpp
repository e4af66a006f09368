/*
 * Edits the standing orders record of the side to move. Opening the window copies the record into
 * the controls. The arrows write the threshold straight into the record, while the two check boxes
 * are read back when Ok is pressed. All access goes through Orders(), which looks up SideToMove at
 * each call, so the side must not change while the window is open.
 */
#include "ui/standing_orders_window.h"

#include <QCheckBox>
#include <QLabel>
#include <algorithm>

#include "model/battle_state.h"
#include "model/game_ui.h"
#include "model/sounds.h"
#include "model/units.h"
#include "ui/arrow_pair.h"
#include "ui/dialog_parts.h"
#include "ui/graphic_button.h"
#include "ui/picture_panel.h"
#include "ui/ui_style.h"

namespace {

constexpr int32_t kLowestThreshold = 1;
constexpr int32_t kHighestThreshold = 10;

// The size is fitted last because it depends on the font set above.
QCheckBox* MakeOrderBox(const QString& text, const char* name, QWidget* parent, int left, int top) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    box->setFont(ArialFont(12));
    box->setFocusPolicy(Qt::NoFocus);
    box->setPalette(DarkControlsPalette(box->palette()));
    box->move(left, top);
    box->adjustSize();
    return box;
}

// Returns a reference, so assignments change the stored record itself. SideToMove has to be a
// valid index into StandingOrdersBySide.
StandingOrdersRecord& Orders() {
    return StandingOrdersBySide[static_cast<size_t>(SideToMove)];
}

}  // namespace

// The table starts at threshold 1, hence the index threshold - 1: 4 gives "3/4". The strings are
// static, so the pointer stays valid.
const char* AttackThresholdOdds(int32_t threshold) {
    static constexpr const char* kOdds[] = {"1/4", "1/3", "1/2", "3/4", "1/1", "3/2", "2/1", "3/1", "4/1"};
    if (threshold >= 1 && threshold <= 9) return kOdds[threshold - 1];
    return "5/1";
}

// Lays out the controls without reading any orders; Label2 stays empty until FormActivate fills
// it. The controls are children of My_Panel1, directly under the dialog frame.
TStandingOrders::TStandingOrders(QWidget* parent) : ModalForm(parent, 353, 234, Centre::Screen) {
    setObjectName(QStringLiteral("StandingOrders"));
    My_Panel1 = MakeDialogFrame(this);
    oxLabel1 =
        MakeTitleLabel(QStringLiteral("Standing Orders"), "oxLabel1", My_Panel1, QRect(10, 4, 333, 20));
    My_Panel2 = MakeBannerStrip("My_Panel2", My_Panel1, QRect(8, 24, 337, 17));
    Label1 = MakeTextLabel(QStringLiteral("AI Assisted Attack Threshold:"), "Label1", My_Panel1, 16, 48);
    UpDown1 = new ArrowPair(My_Panel1, Qt::Vertical);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setGeometry(16, 70, 24, 24);
    Label2 = MakeTextLabel(QString(), "Label2", My_Panel1, 48, 75);
    Label3 = MakeTextLabel(QStringLiteral("AI Assisted Fire Threshold:"), "Label3", My_Panel1, 16, 104);
    FrRngBox =
        MakeOrderBox(QStringLiteral("Fire only within effective Range"), "FrRngBox", My_Panel1, 16, 124);
    Label4 = MakeTextLabel(QStringLiteral("AI Assisted Command:"), "Label4", My_Panel1, 16, 156);
    CmRngBox = MakeOrderBox(QStringLiteral("Units Attempt  to Maintain Command Range"), "CmRngBox", My_Panel1,
                            16, 176);
    CanBtn = MakeDialogButton(QStringLiteral("Ok"), "CanBtn", My_Panel1, QRect(312, 207, 33, 18));

    connect(UpDown1, &ArrowPair::Clicked, this, &TStandingOrders::UpDown1Click);
    connect(CanBtn, &GraphicButton::clicked, this, &TStandingOrders::CanBtnClick);
}

// Loads on activation and not in the constructor, so the controls follow the side to move at that
// time.
void TStandingOrders::FormActivate() {
    ShowAttackThreshold();
    LoadFireRangeOrder();
    LoadCommandRangeOrder();
    Ui().PlaySoundEffect(kSoundWindowOpens, kSoundModeAsync);
}

void TStandingOrders::ShowAttackThreshold() {
    Label2->setText(QLatin1String(AttackThresholdOdds(Orders().attackThreshold)) + QLatin1Char('+'));
    // The label was created with no text, so it must grow to fit the odds or they would be cut
    // off.
    Label2->adjustSize();
}

void TStandingOrders::LoadFireRangeOrder() {
    // A stored value other than 1 shows as unchecked, and Ok then stores it as 0.
    FrRngBox->setChecked(Orders().fireOnlyWithinEffectiveRange == 1);
}

void TStandingOrders::LoadCommandRangeOrder() {
    if (SideToMove == kSideCavalry) {
        CmRngBox->setEnabled(true);
        CmRngBox->setChecked(Orders().maintainCommandRange == 1);
    } else {
        // Clearing the box matters as well as disabling it: CanBtnClick reads it for either side,
        // so a check left over from the cavalry would be stored for the other side.
        CmRngBox->setChecked(false);
        CmRngBox->setEnabled(false);
    }
}

void TStandingOrders::UpDown1Click(bool up) {
    Ui().PlaySoundEffect(kSoundClick, kSoundModeAsync);
    int32_t& threshold = Orders().attackThreshold;
    // One step per click, held at the ends: up from 5 ("1/1+") gives 6 ("3/2+"), and up from 10
    // stays 10. A stored value outside 1 to 10 is pulled into range by the first click.
    threshold = std::clamp(threshold + (up ? 1 : -1), kLowestThreshold, kHighestThreshold);
    // Reads the record again, so it has to follow the assignment.
    ShowAttackThreshold();
}

// The threshold isn't written here because UpDown1Click has already stored it.
void TStandingOrders::CanBtnClick() {
    Orders().fireOnlyWithinEffectiveRange = FrRngBox->isChecked() ? 1 : 0;
    Orders().maintainCommandRange = CmRngBox->isChecked() ? 1 : 0;
    Ui().PlaySoundEffect(kSoundClick, kSoundModeAsync);
    done(kModalOk);
}
