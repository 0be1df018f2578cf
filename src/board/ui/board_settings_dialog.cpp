/*
 * Edits a working copy of a BoardSettings block and previews each change at once. Every control
 * handler writes its field into settings_ and calls apply(), which hands the whole block to the
 * apply callback. showSettings fills the controls from the block with showing_ set, so the signals
 * those controls emit meanwhile trigger no apply. Accept persists the block through the store
 * callback, or through storeBoardSettings when none was given. Reject puts original_ back and
 * applies it, so the view returns to its state before the dialog opened.
 */
#include "board/ui/board_settings_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "board/ui/board_settings_store.h"
#include "board/ui/board_textures.h"
#include "board/ui/board_view.h"
#include "board/ui/stone_images.h"

namespace vanto::board_ui {

namespace {

QColor toQColor(RgbColour c) { return QColor(c.red, c.green, c.blue); }
// QColor's red, green and blue are ints from 0 to 255, so the casts to uint8_t keep every value.
RgbColour fromQColor(const QColor& c) {
    return {std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
}

// name() gives the colour as "#rrggbb", which the style sheet takes as the label's background.
void paintSwatch(QLabel* swatch, RgbColour colour) {
    swatch->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;").arg(toQColor(colour).name()));
}

// The id is what idClicked later reports. The handlers cast ids 0, 1 and 2 straight to
// BoardSurface or StoneKind, and showSettings finds the buttons by those same ints, so the ids
// must match the enum values.
QRadioButton* radio(const QString& text, const char* name, QButtonGroup* group, int id) {
    auto* button = new QRadioButton(text);
    button->setObjectName(QLatin1String(name));
    group->addButton(button, id);
    return button;
}

QPushButton* dots(const char* name) {
    auto* button = new QPushButton(QStringLiteral("..."));
    button->setObjectName(QLatin1String(name));
    button->setFixedWidth(32);
    return button;
}

// Read-only: a path reaches the block only through browse and chooseCustomFile, which check it
// first.
QLineEdit* pathField(const char* name) {
    auto* field = new QLineEdit;
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(true);
    return field;
}

// With a page step of 1, a click beside the handle moves one grade, and each move applies the
// block.
QSlider* slider(const char* name, int maximum) {
    auto* s = new QSlider(Qt::Horizontal);
    s->setObjectName(QLatin1String(name));
    s->setRange(0, maximum);
    s->setPageStep(1);
    s->setTickPosition(QSlider::TicksBelow);
    return s;
}

}  // namespace

// original_ keeps the block as it was on entry, for reject. store may be empty. showSettings runs
// last because it touches every control the three groups create.
BoardSettingsDialog::BoardSettingsDialog(const BoardSettings& current, ApplyFunction apply, QWidget* parent,
                                         ApplyFunction store)
    : QDialog(parent), settings_(current), original_(current), apply_(std::move(apply)), store_(std::move(store)) {
    setWindowTitle(tr("Setting Game Board"));
    auto* layout = new QVBoxLayout(this);
    auto* groups = new QHBoxLayout;
    groups->addWidget(makeBoardGroup());
    groups->addWidget(makeStoneGroup());
    layout->addLayout(groups);
    layout->addWidget(makeOtherGroup());
    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("status"));
    layout->addWidget(status_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* defaults = buttons->addButton(tr("Default"), QDialogButtonBox::ResetRole);
    defaults->setObjectName(QStringLiteral("default"));
    connect(defaults, &QPushButton::clicked, this, &BoardSettingsDialog::resetToDefaults);
    connect(buttons, &QDialogButtonBox::accepted, this, &BoardSettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &BoardSettingsDialog::reject);
    layout->addWidget(buttons);
    showSettings();
}

QWidget* BoardSettingsDialog::makeBoardGroup() {
    auto* box = new QGroupBox(tr("Board"));
    auto* grid = new QGridLayout(box);
    boardTypes_ = new QButtonGroup(this);
    grid->addWidget(radio(tr("Inside Board"), "insideBoard", boardTypes_, 0), 0, 0);
    boardList_ = new QComboBox;
    boardList_->setObjectName(QStringLiteral("boardList"));
    // Item i-1 is labelled "Board Pattern i", so the combo index equals settings_.textureIndex.
    for (int i = 1; i <= builtInTextureCount(); ++i) boardList_->addItem(tr("Board Pattern %1").arg(i));
    grid->addWidget(boardList_, 0, 1, 1, 2);
    grid->addWidget(radio(tr("Monotone Board"), "monotoneBoard", boardTypes_, 1), 1, 0);
    boardSwatch_ = new QLabel;
    boardSwatch_->setFixedSize(40, 18);
    grid->addWidget(boardSwatch_, 1, 1);
    auto* boardColour = dots("boardColourButton");
    grid->addWidget(boardColour, 1, 2);
    grid->addWidget(radio(tr("Custom Board"), "customBoard", boardTypes_, 2), 2, 0);
    auto* boardBrowse = dots("boardFileButton");
    grid->addWidget(boardBrowse, 2, 2);
    boardFile_ = pathField("boardFile");
    grid->addWidget(boardFile_, 3, 0, 1, 3);

    connect(boardTypes_, &QButtonGroup::idClicked, this, [this](int id) {
        settings_.boardType = BoardSurface(id);
        apply();
    });
    // showSettings' setCurrentIndex also emits this signal; showing_ then makes apply() return.
    // Index -1 means no selection and leaves the block alone.
    connect(boardList_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0) return;
        settings_.textureIndex = index;
        apply();
    });
    connect(boardColour, &QPushButton::clicked, this, [this] { pickColour(true); });
    connect(boardBrowse, &QPushButton::clicked, this, [this] { browse(CustomFile::kBoard); });
    return box;
}

QWidget* BoardSettingsDialog::makeStoneGroup() {
    auto* box = new QGroupBox(tr("Stone"));
    auto* grid = new QGridLayout(box);
    stoneTypes_ = new QButtonGroup(this);
    grid->addWidget(radio(tr("Inside Stone"), "insideStone", stoneTypes_, 0), 0, 0);
    styleList_ = new QComboBox;
    styleList_->setObjectName(QStringLiteral("styleList"));
    for (int i = 1; i <= kStoneStyleCount; ++i) styleList_->addItem(tr("Stone Type %1").arg(i));
    grid->addWidget(styleList_, 0, 1, 1, 2);
    grid->addWidget(radio(tr("Monotone Stone"), "monotoneStone", stoneTypes_, 1), 1, 0);
    grid->addWidget(radio(tr("Custom Stone"), "customStone", stoneTypes_, 2), 2, 0);
    grid->addWidget(new QLabel(tr("Custom Black")), 3, 0);
    blackFile_ = pathField("blackFile");
    grid->addWidget(blackFile_, 3, 1);
    auto* blackBrowse = dots("blackFileButton");
    grid->addWidget(blackBrowse, 3, 2);
    grid->addWidget(new QLabel(tr("Custom White")), 4, 0);
    whiteFile_ = pathField("whiteFile");
    grid->addWidget(whiteFile_, 4, 1);
    auto* whiteBrowse = dots("whiteFileButton");
    grid->addWidget(whiteBrowse, 4, 2);
    grid->addWidget(new QLabel(tr("Resize Stone")), 5, 0);
    resize_ = slider("resizeStone", 10);
    grid->addWidget(resize_, 5, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Grey Grade")), 6, 0);
    grey_ = slider("greyGrade", 12);
    grid->addWidget(grey_, 6, 1, 1, 2);

    connect(stoneTypes_, &QButtonGroup::idClicked, this, [this](int id) {
        settings_.stoneType = StoneKind(id);
        apply();
    });
    connect(styleList_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0) return;
        settings_.stoneStyle = index;
        apply();
    });
    connect(blackBrowse, &QPushButton::clicked, this, [this] { browse(CustomFile::kBlackStone); });
    connect(whiteBrowse, &QPushButton::clicked, this, [this] { browse(CustomFile::kWhiteStone); });
    // A slider applies when released, or at once when moved by the keyboard.
    auto resizeChanged = [this] {
        if (resize_->isSliderDown()) return;
        settings_.stoneSizeAdjustment = resize_->value();
        apply();
    };
    auto greyChanged = [this] {
        if (grey_->isSliderDown()) return;
        settings_.blackStoneGrey = greyForGrade(grey_->value());
        apply();
    };
    connect(resize_, &QSlider::sliderReleased, this, resizeChanged);
    connect(resize_, &QSlider::valueChanged, this, resizeChanged);
    connect(grey_, &QSlider::sliderReleased, this, greyChanged);
    connect(grey_, &QSlider::valueChanged, this, greyChanged);
    return box;
}

QWidget* BoardSettingsDialog::makeOtherGroup() {
    auto* box = new QGroupBox(tr("Other"));
    auto* row = new QHBoxLayout(box);
    row->addWidget(new QLabel(tr("Board Color")));
    backgroundSwatch_ = new QLabel;
    backgroundSwatch_->setFixedSize(40, 18);
    row->addWidget(backgroundSwatch_);
    auto* background = dots("backgroundColourButton");
    row->addWidget(background);
    // The pointer to member lets one helper serve all four boxes. The inner lambda copies flag,
    // because the helper's frame is gone by the time a box is toggled.
    auto check = [&](QCheckBox*& box, const QString& text, const char* name, bool BoardSettings::*flag) {
        box = new QCheckBox(text);
        box->setObjectName(QLatin1String(name));
        row->addWidget(box);
        connect(box, &QCheckBox::toggled, this, [this, flag](bool on) {
            settings_.*flag = on;
            apply();
        });
    };
    check(lines3d_, tr("3D Line"), "lines3d", &BoardSettings::lines3d);
    check(coordinates_, tr("Coordiante"), "coordinates", &BoardSettings::coordinates);
    check(wideLines_, tr("Wide Lines"), "wideLines", &BoardSettings::wideLines);
    check(bigBoard_, tr("Big Board"), "bigBoard", &BoardSettings::bigBoard);
    connect(background, &QPushButton::clicked, this, [this] { pickColour(false); });
    return box;
}

// Shows the block in the controls without applying anything.
void BoardSettingsDialog::showSettings() {
    // setChecked, setCurrentIndex and setValue below emit signals whose handlers call apply(). The
    // flag makes those calls do nothing, although the handlers still write the control values into
    // settings_.
    showing_ = true;
    boardTypes_->button(int(settings_.boardType))->setChecked(true);
    stoneTypes_->button(int(settings_.stoneType))->setChecked(true);
    // The combo holds only builtInTextureCount() entries, so the clamp keeps the selection within
    // them. For example, with 8 textures a stored index of 11 selects entry 7.
    boardList_->setCurrentIndex(std::clamp(settings_.textureIndex, 0, builtInTextureCount() - 1));
    styleList_->setCurrentIndex(settings_.stoneStyle);
    boardFile_->setText(QString::fromStdString(settings_.customBoardFile));
    blackFile_->setText(QString::fromStdString(settings_.customBlackStoneFile));
    whiteFile_->setText(QString::fromStdString(settings_.customWhiteStoneFile));
    paintSwatch(boardSwatch_, settings_.boardColour);
    paintSwatch(backgroundSwatch_, settings_.backgroundColour);
    resize_->setValue(settings_.stoneSizeAdjustment);
    grey_->setValue(gradeForGrey(settings_.blackStoneGrey));
    lines3d_->setChecked(settings_.lines3d);
    coordinates_->setChecked(settings_.coordinates);
    wideLines_->setChecked(settings_.wideLines);
    bigBoard_->setChecked(settings_.bigBoard);
    showing_ = false;
}

// Skipped while showSettings fills the controls. apply_ may be empty, and then changes only
// collect in settings_.
void BoardSettingsDialog::apply() {
    if (showing_) return;
    if (apply_) apply_(settings_);
}

// Checks the path in the byte form the block stores, then checks that the image decodes. On either
// failure the status line gives the reason, the block is left unchanged and the result is false.
// On success the status is cleared, the field and its display are both set, and the block is
// applied.
bool BoardSettingsDialog::chooseCustomFile(CustomFile which, const QString& path) {
    const std::string bytes = path.toStdString();
    if (!fitsSettingsPath(bytes)) {
        status_->setText(tr("The path is too long: %1").arg(path));
        return false;
    }
    // Decodes the whole file once only to learn whether it can be read; the image itself is thrown
    // away.
    if (QImageReader(path).read().isNull()) {
        status_->setText(tr("The image cannot be read: %1").arg(path));
        return false;
    }
    status_->clear();
    switch (which) {
    case CustomFile::kBoard:
        settings_.customBoardFile = bytes;
        boardFile_->setText(path);
        break;
    case CustomFile::kBlackStone:
        settings_.customBlackStoneFile = bytes;
        blackFile_->setText(path);
        break;
    case CustomFile::kWhiteStone:
        settings_.customWhiteStoneFile = bytes;
        whiteFile_->setText(path);
        break;
    }
    apply();
    return true;
}

// A cancelled file dialog returns an empty path, and nothing changes.
void BoardSettingsDialog::browse(CustomFile which) {
    const QString path = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                      tr("Image Files (*.bmp *.png);;BMP Files(*.bmp)"));
    if (!path.isEmpty()) chooseCustomFile(which, path);
}

// board picks which colour is edited: true for the board surface, false for the background. The
// current colour is the dialog's starting value.
void BoardSettingsDialog::pickColour(bool board) {
    const RgbColour now = board ? settings_.boardColour : settings_.backgroundColour;
    const QColor chosen = QColorDialog::getColor(toQColor(now), this);
    // A cancelled colour dialog returns an invalid QColor, so the block and the swatch stay as
    // they were.
    if (!chosen.isValid()) return;
    if (board) {
        chooseBoardColour(chosen);
    } else {
        chooseBackgroundColour(chosen);
    }
}

void BoardSettingsDialog::chooseBoardColour(const QColor& colour) {
    settings_.boardColour = fromQColor(colour);
    paintSwatch(boardSwatch_, settings_.boardColour);
    apply();
}

void BoardSettingsDialog::chooseBackgroundColour(const QColor& colour) {
    settings_.backgroundColour = fromQColor(colour);
    paintSwatch(backgroundSwatch_, settings_.backgroundColour);
    apply();
}

// showSettings suppresses the applies its control changes would cause, so the reset block is
// applied once here, after the controls show it.
void BoardSettingsDialog::resetToDefaults() {
    resetToDialogDefaults(settings_);
    showSettings();
    apply();
}

// A store callback, when given, replaces storeBoardSettings for persisting the block.
void BoardSettingsDialog::accept() {
    if (store_) {
        store_(settings_);
    } else {
        storeBoardSettings(settings_);
    }
    QDialog::accept();
}

// settings_ is reset as well, so the working copy matches what is applied again.
void BoardSettingsDialog::reject() {
    // Everything back as it was, stones and layout included.
    settings_ = original_;
    if (apply_) apply_(original_);
    QDialog::reject();
}

// Passes no store callback, so accept persists with storeBoardSettings. exec() is modal, so the
// view captured by reference outlives every apply call.
void runBoardSettingsDialog(BoardView& view) {
    BoardSettingsDialog dialog(
        view.boardSettings(), [&view](const BoardSettings& s) { view.setBoardSettings(s); }, &view);
    dialog.exec();
}

}  // namespace vanto::board_ui
