/*
 * Edits a GameInfo in a form: the constructor builds one line edit per kRows entry in a two-column
 * grid, plus a multi-line background box, each filled through the decode codec. Edits are found
 * again by their object name, "field_" plus the SGF identifier, which is how field() and store()
 * reach them. Only OK runs store(). It writes back just the fields whose text differs from the
 * decoded original, encoding them with the encode codec.
 */
#include "record/ui/game_info_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <array>

namespace vanto::record_ui {

namespace {

// One grid field: the translatable label, the SGF identifier that names its edit, and the GameInfo
// string it shows and writes.
struct InfoRow {
    const char* label;
    const char* sgfId;
    std::string GameInfo::*member;
};

// Two columns of fields, in this order; the background text goes below.
constexpr std::array<InfoRow, 21> kRows{{
    {QT_TRANSLATE_NOOP("vanto::record_ui::GameInfoDialog", "Event"), "EV", &GameInfo::event},
    {QT_TRANSLATE_NOOP("vanto::record_ui::GameInfoDialog", "Round"), "RO", &GameInfo::round},
    {QT_TRANSLATE_NOOP("vanto::record_ui::GameInfoDialog", "Date"), "DT", &GameInfo::date},
    {QT_TRANSLATE_NOOP("vanto::record_ui::GameInfoDialog", "Place"), "PC", &GameInfo::place},
    {QT_TRANSLATE_NOOP("vanto::record_ui::GameInfoDialog", "Black"), "PB", &GameInfo::blackPlayer},
    {QT_TRANSLATE_NOOP("vanto::record_ui::GameInfoDialog", "Black rank"), "BR", &GameInfo::blackRank},
    {QT_TRANSLATE_NOOP("vanto::record_ui::GameInfoDialog", "White"), "PW", &GameInfo::whitePlayer},
    {QT_TRANSLATE_NOOP("vanto::record_ui::GameInfoDialog", "White rank"), "WR", &GameInfo::whiteRank},
    {QT_TRANSLATE_NOOP("vanto::record_ui::GameInfoDialog", "Black team"), "BT", &GameInfo::blackTeam},
    {QT_TRANSLATE_NOOP("vanto::record_ui::GameInfoDialog", "White eam"), "WT", &GameInfo::whiteTeam},
    {QT_TRANSLATE_NOOP("vanto::record_ui::GameInfoDialog", "Result"), "RE", &GameInfo::result},
    {QT_TRANSLATE_NOOP("vanto::record_ui::GameInfoDialog", "Rules"), "RU", &GameInfo::gameRule},
    {QT_TRANSLATE_NOOP("vanto::record_ui::GameInfoDialog", "Overtime"), "OT", &GameInfo::timeRule},
    {QT_TRANSLATE_NOOP("vanto::record_ui::GameInfoDialog", "Timelimit"), "TM", &GameInfo::time},
    {QT_TRANSLATE_NOOP("vanto::record_ui::GameInfoDialog", "Komi"), "KM", &GameInfo::komi},
    {QT_TRANSLATE_NOOP("vanto::record_ui::GameInfoDialog", "Handicap"), "HA", &GameInfo::handicap},
    {QT_TRANSLATE_NOOP("vanto::record_ui::GameInfoDialog", "Game name"), "GN", &GameInfo::recordName},
    {QT_TRANSLATE_NOOP("vanto::record_ui::GameInfoDialog", "Source"), "SO", &GameInfo::recordSource},
    {QT_TRANSLATE_NOOP("vanto::record_ui::GameInfoDialog", "Comment"), "AN", &GameInfo::commentedBy},
    {QT_TRANSLATE_NOOP("vanto::record_ui::GameInfoDialog", "User"), "US", &GameInfo::recordedBy},
    {QT_TRANSLATE_NOOP("vanto::record_ui::GameInfoDialog", "Copyright"), "CP", &GameInfo::copyright},
}};

}  // namespace

GameInfoDialog::GameInfoDialog(GameInfo& info, Decode decode, Encode encode, QWidget* parent)
    : QDialog(parent), info_(info), decode_(std::move(decode)), encode_(std::move(encode)) {
    // An empty codec falls back to plain UTF-8 conversion, so decode_ and encode_ are always
    // callable below and in store().
    if (!decode_) decode_ = [](const std::string& s) { return QString::fromStdString(s); };
    if (!encode_) encode_ = [](const QString& s) { return s.toStdString(); };
    setWindowTitle(tr("Information"));
    setObjectName("gameInfoDialog");

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    for (size_t i = 0; i < kRows.size(); ++i) {
        const auto& row = kRows[i];
        auto* edit = new QLineEdit(decode_(info.*row.member), this);
        // The name, e.g. "field_EV", is the only link from a row to its edit; field() and store()
        // look it up by it.
        edit->setObjectName(QStringLiteral("field_%1").arg(row.sgfId));
        auto* label = new QLabel(tr(row.label), this);
        // Moves focus to the edit when the label's mnemonic, if a translation gives one, is used.
        label->setBuddy(edit);
        // Consecutive rows share a grid line: i = 5 (Black rank) gives row 2, with its label in
        // column 2 and its edit in column 3.
        const int r = static_cast<int>(i / 2);
        const int c = static_cast<int>(i % 2) * 2;
        grid->addWidget(label, r, c);
        grid->addWidget(edit, r, c + 1);
    }
    layout->addLayout(grid);
    layout->addWidget(new QLabel(tr("Backgound Information"), this));
    background_ = new QPlainTextEdit(decode_(info.background), this);
    background_->setObjectName("field_GC");
    layout->addWidget(background_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// Returns null for an identifier with no line edit, including GC, whose editor is a
// QPlainTextEdit.
QLineEdit* GameInfoDialog::field(const char* sgfId) const {
    return findChild<QLineEdit*>(QStringLiteral("field_%1").arg(sgfId));
}

void GameInfoDialog::store() const {
    for (const auto& row : kRows) {
        const QString text = field(row.sgfId)->text();
        // An untouched field keeps its bytes exactly, whatever the charset.
        if (text != decode_(info_.*row.member)) info_.*row.member = encode_(text);
    }
    const QString background = background_->toPlainText();
    QString shown = decode_(info_.background);
    // The editor hands line breaks back as LF, so the stored text is compared in that form; a
    // background that differs only by CRLF breaks counts as unchanged and keeps its bytes.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (background != shown) info_.background = encode_(background);
}

// Stores before closing, so the GameInfo changes only on OK; reject() leaves it as it was.
void GameInfoDialog::accept() {
    store();
    QDialog::accept();
}

}  // namespace vanto::record_ui
