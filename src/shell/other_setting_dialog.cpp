/*
 * Edits a copy of the view options in a modal dialog. Three tables drive it: kChecks links control
 * ids to bool members, kSounds links field and button ids to sound-path members, and kExclusive
 * lists the boxes of which at most one is ticked by the user. Each widget is named "ctl_<id>", and
 * check, number and soundField find widgets again by that name. load() writes options into the
 * widgets, and options() reads them back over base_, so fields that the dialog does not show pass
 * through unchanged.
 */
#include "shell/other_setting_dialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

#include "base/ui/dialog_prompt.h"
#include "base/ui/qt_text.h"

namespace vanto::shell {

namespace {

// One checkbox: the id in its object name, its untranslated label, and the bool member of
// ViewOptions it edits through a pointer to member.
struct CheckControl {
    int control;
    const char* label;
    bool app_ui::ViewOptions::*member;
};

// Labels are marked in the dialog's translation context, so tr(item.label) in the constructor
// finds their translations. The entry with the empty label gets a hidden box, but it is still
// loaded and saved like the others.
constexpr std::array<CheckControl, 11> kChecks{{
    {1100, QT_TRANSLATE_NOOP("vanto::shell::OtherSettingDialog", "Variation Move Number Re-count Mode"),
     &app_ui::ViewOptions::recountVariations},
    {1102, QT_TRANSLATE_NOOP("vanto::shell::OtherSettingDialog", "Play Sound"),
     &app_ui::ViewOptions::playSound},
    {1101, QT_TRANSLATE_NOOP("vanto::shell::OtherSettingDialog", "Guess Mode"),
     &app_ui::ViewOptions::guessMode},
    {1047, QT_TRANSLATE_NOOP("vanto::shell::OtherSettingDialog", "Right Click Clean Out Try Play Move"),
     &app_ui::ViewOptions::rightClickDelete},
    {1048, QT_TRANSLATE_NOOP("vanto::shell::OtherSettingDialog", "Display Node Internal Result"),
     &app_ui::ViewOptions::displayNodeResult},
    {1049, QT_TRANSLATE_NOOP("vanto::shell::OtherSettingDialog", "Marking Stone"),
     &app_ui::ViewOptions::markingStone},
    {1050, QT_TRANSLATE_NOOP("vanto::shell::OtherSettingDialog", "Uppercase Letter Label"),
     &app_ui::ViewOptions::uppercaseLabels},
    {1051, "", &app_ui::ViewOptions::languageOption},
    {1046, QT_TRANSLATE_NOOP("vanto::shell::OtherSettingDialog", "Show Next Mode"),
     &app_ui::ViewOptions::showNext},
    {1160, QT_TRANSLATE_NOOP("vanto::shell::OtherSettingDialog", "No Show Variation"),
     &app_ui::ViewOptions::noShowVariation},
    {1161, QT_TRANSLATE_NOOP("vanto::shell::OtherSettingDialog", "Next Move Hints"),
     &app_ui::ViewOptions::nextMoveHints},
}};

// One sound row: the id of the read-only path field, the id of its browse button, its label and
// the QString member it edits.
struct SoundControl {
    int control;
    int button;
    const char* label;
    QString app_ui::ViewOptions::*member;
};

const std::array<SoundControl, 3> kSounds{{
    {1014, 1105, QT_TRANSLATE_NOOP("vanto::shell::OtherSettingDialog", "Stone Sound"),
     &app_ui::ViewOptions::moveSound},
    {1015, 1107, QT_TRANSLATE_NOOP("vanto::shell::OtherSettingDialog", "Dead Stone Sound"),
     &app_ui::ViewOptions::captureSound},
    {1016, 1111, QT_TRANSLATE_NOOP("vanto::shell::OtherSettingDialog", "Variation Sound"),
     &app_ui::ViewOptions::variationSound},
}};

// Among these three boxes, ticking one clears the others.
constexpr std::array<int, 3> kExclusive{1101, 1048, 1046};

// For example, 1101 gives "ctl_1101"; every lookup has to build the name the same way.
QString controlName(int control) { return QStringLiteral("ctl_%1").arg(control); }

}  // namespace

OtherSettingDialog::OtherSettingDialog(const app_ui::ViewOptions& options, UserPrompt* prompt, QWidget* parent)
    : QDialog(parent), base_(options), prompt_(prompt) {
    setWindowTitle(tr("Other Setting"));
    setObjectName("otherSettingDialog");
    auto* layout = new QVBoxLayout(this);

    auto* sounds = new QGroupBox(tr("Sounds"), this);
    auto* soundGrid = new QGridLayout(sounds);
    int row = 0;
    for (const auto& sound : kSounds) {
        auto* field = new QLineEdit(sounds);
        field->setObjectName(controlName(sound.control));
        field->setReadOnly(true);
        // 260 characters is the same cap that chooseSound applies to a chosen path.
        field->setMaxLength(260);
        auto* browse = new QToolButton(sounds);
        browse->setObjectName(controlName(sound.button));
        browse->setText("...");
        // Each browse button fills only the field of its own row.
        connect(browse, &QToolButton::clicked, this, [this, field] { chooseSound(field); });
        soundGrid->addWidget(new QLabel(tr(sound.label), sounds), row, 0);
        soundGrid->addWidget(field, row, 1);
        soundGrid->addWidget(browse, row, 2);
        ++row;
    }
    layout->addWidget(sounds);

    auto* colours = new QGroupBox(tr("Current Stone"), this);
    auto* colourForm = new QFormLayout(colours);
    markerSwatch_ = new QToolButton(colours);
    markerSwatch_->setObjectName(controlName(1108));
    numberSwatch_ = new QToolButton(colours);
    numberSwatch_->setObjectName(controlName(1106));
    connect(markerSwatch_, &QToolButton::clicked, this,
            [this] { chooseColour(markerColour_, markerSwatch_); });
    connect(numberSwatch_, &QToolButton::clicked, this,
            [this] { chooseColour(numberColour_, numberSwatch_); });
    colourForm->addRow(tr("Current Stone Marker Color"), markerSwatch_);
    colourForm->addRow(tr("Current Stone Font Color"), numberSwatch_);
    layout->addWidget(colours);

    auto* checks = new QGridLayout;
    int index = 0;
    for (const auto& item : kChecks) {
        auto* box = new QCheckBox(tr(item.label), this);
        box->setObjectName(controlName(item.control));
        // The hidden box is left out of the grid and does not move index on, so the visible boxes
        // fill two columns: index 0 goes to (0,0), 1 to (0,1), 2 to (1,0).
        if (item.control == 1051) box->setVisible(false);
        else checks->addWidget(box, index / 2, index % 2), ++index;
    }
    layout->addLayout(checks);
    // Only ticking clears the others; unticking does nothing, so all three boxes may be off.
    for (int control : kExclusive) {
        QCheckBox* box = check(control);
        connect(box, &QCheckBox::toggled, this, [this, box](bool on) {
            if (on) exclusive(box);
        });
    }

    auto* numbers = new QFormLayout;
    auto* interval = new QSpinBox(this);
    interval->setObjectName(controlName(1013));
    // QSpinBox clamps what it is given, so a stored interval of 0 loads as 1.
    interval->setRange(1, 1000);
    auto* lastNumbers = new QSpinBox(this);
    lastNumbers->setObjectName(controlName(1017));
    lastNumbers->setRange(1, 1000000);
    numbers->addRow(tr("Autoplay Time Interval (Second)"), interval);
    numbers->addRow(tr("Show Last Move Number Only"), lastNumbers);
    layout->addLayout(numbers);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* defaults = buttons->addButton(tr("Default"), QDialogButtonBox::ResetRole);
    // The Reset role leaves the dialog open, and restoreDefaults only refills the widgets.
    defaults->setObjectName(controlName(3));
    connect(defaults, &QPushButton::clicked, this, &OtherSettingDialog::restoreDefaults);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // load comes last because it looks up every named widget made above.
    load(options);
}

// findChild searches all descendants by object name and gives null when none matches. Callers use
// the result directly, so each id they pass must belong to a widget made in the constructor.
QCheckBox* OtherSettingDialog::check(int control) const {
    return findChild<QCheckBox*>(controlName(control));
}
QSpinBox* OtherSettingDialog::number(int control) const {
    return findChild<QSpinBox*>(controlName(control));
}
QLineEdit* OtherSettingDialog::soundField(int control) const {
    return findChild<QLineEdit*>(controlName(control));
}

void OtherSettingDialog::load(const app_ui::ViewOptions& options) {
    for (const auto& item : kChecks) {
        QCheckBox* box = check(item.control);
        // Signals are blocked so loading does not run the exclusion; if the options have two
        // exclusive boxes set, both stay ticked.
        const QSignalBlocker blocker(box);
        box->setChecked(options.*item.member);
    }
    for (const auto& sound : kSounds) soundField(sound.control)->setText(options.*sound.member);
    number(1013)->setValue(options.autoplayInterval);
    number(1017)->setValue(options.showLastMoveNumbers);
    markerColour_ = options.lastMoveMarkerColour;
    numberColour_ = options.lastMoveNumberColour;
    paintSwatch(markerSwatch_, markerColour_);
    paintSwatch(numberSwatch_, numberColour_);
}

// Starting from base_ carries over the fields that have no widget. Everything shown is read from
// the widgets, and the colours come from the members chooseColour updates.
app_ui::ViewOptions OtherSettingDialog::options() const {
    app_ui::ViewOptions options = base_;
    for (const auto& item : kChecks) options.*item.member = check(item.control)->isChecked();
    for (const auto& sound : kSounds) options.*sound.member = soundField(sound.control)->text();
    options.autoplayInterval = number(1013)->value();
    options.showLastMoveNumbers = number(1017)->value();
    options.lastMoveMarkerColour = markerColour_;
    options.lastMoveNumberColour = numberColour_;
    return options;
}

// Default keeps the current No Show Variation tick and the fields from base_, and ticks Show Next
// Mode. Because load blocks signals, this does not clear the other exclusive boxes.
void OtherSettingDialog::restoreDefaults() {
    app_ui::ViewOptions defaults = app_ui::ViewOptions::defaults();
    defaults.noShowVariation = check(1160)->isChecked();
    // Fields the dialog does not show keep their values.
    defaults.keptFlag0 = base_.keptFlag0;
    defaults.keptFlag8 = base_.keptFlag8;
    defaults.fullScreen = base_.fullScreen;
    defaults.hideBoardBar = base_.hideBoardBar;
    defaults.hideButtonPane = base_.hideButtonPane;
    defaults.showNext = true;
    load(defaults);
}

void OtherSettingDialog::exclusive(QCheckBox* ticked) {
    for (int control : kExclusive) {
        QCheckBox* box = check(control);
        // The boxes cleared here emit toggled(false), which the exclusive handler ignores.
        if (box != ticked) box->setChecked(false);
    }
}

void OtherSettingDialog::chooseSound(QLineEdit* field) {
    base_ui::DialogPrompt dialogs(this);
    // Without a prompt_, a DialogPrompt made for this dialog asks for the file.
    UserPrompt& prompt = prompt_ ? *prompt_ : dialogs;
    const auto path = prompt.chooseOpenFile(tr("Sound").toStdString(), base_ui::toPath(field->text()),
                                            tr("WAV Files(*.wav)|*.wav||").toStdString());
    // When nothing is chosen the field keeps its text; a chosen path is cut to 260 characters.
    if (path) field->setText(base_ui::fromPath(*path).left(260));
}

void OtherSettingDialog::chooseColour(QColor& colour, QToolButton* swatch) {
    const QColor chosen = QColorDialog::getColor(colour, this);
    // QColorDialog::getColor gives an invalid colour on cancel; the old colour then stays.
    if (!chosen.isValid()) return;
    colour = chosen;
    paintSwatch(swatch, colour);
}

void OtherSettingDialog::paintSwatch(QToolButton* swatch, const QColor& colour) {
    // A 32×16 pixmap filled with the colour becomes the button's icon, shown at full size.
    QPixmap pixmap(32, 16);
    pixmap.fill(colour);
    swatch->setIcon(QIcon(pixmap));
    swatch->setIconSize(pixmap.size());
}

}  // namespace vanto::shell
