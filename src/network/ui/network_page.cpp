/*
 * Builds the network page once: a bold turn label above a two-column grid of command buttons, each
 * of which calls run with its own id. After that, refresh is the only step that changes anything.
 * It rewrites the label and asks stateOf_ whether each button is enabled, so it has to be called
 * again whenever the game state may have changed.
 */
#include "network/ui/network_page.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/ui/retranslator.h"
#include "network/net_game.h"

namespace vanto::net_ui {

NetworkPage::NetworkPage(StateOf stateOf, Run run, QWidget* parent)
    : QWidget(parent), stateOf_(std::move(stateOf)) {
    setObjectName("networkPage");
    auto* layout = new QVBoxLayout(this);
    turn_ = new QLabel(this);
    turn_->setObjectName("turnLabel");
    turn_->setTextFormat(Qt::PlainText);
    QFont bold = turn_->font();
    bold.setBold(true);
    // Enlarges the label's inherited font by 1.4, so 10 points become 14.
    bold.setPointSizeF(bold.pointSizeF() * 1.4);
    turn_->setFont(bold);
    layout->addWidget(turn_);
    auto* grid = new QGridLayout;
    // The labels are only marked for translation here, and the order of this table fixes each id's
    // place in the grid.
    static const std::pair<int, const char*> commands[] = {
        {net::kNetPassCommand, QT_TR_NOOP("Tenuki")},
        {114, QT_TR_NOOP("Rollback")},
        {116, QT_TR_NOOP("Resign")},
        {115, QT_TR_NOOP("Adjourned")},
        {113, QT_TR_NOOP("End Game")},
        {112, QT_TR_NOOP("New Game")},
        {120, QT_TR_NOOP("Resume...")},
        {32860, QT_TR_NOOP("Select Stone")},
        {32819, QT_TR_NOOP("Play First(Black)")},
    };
    auto* texts = new base_ui::Retranslator(this);
    int i = 0;
    for (const auto& [id, text] : commands) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("net%1").arg(id));
        // Keeps the untranslated source text, so each time the Retranslator runs this setter, tr
        // is applied again.
        texts->add([b, source = text] { b->setText(tr(source)); });
        connect(b, &QPushButton::clicked, this, [run, id = id] { run(id); });
        // The grid has two buttons per row, so the ninth button (i = 8) sits alone at row 4,
        // column 0.
        grid->addWidget(b, i / 2, i % 2);
        buttons_.emplace_back(id, b);
        ++i;
    }
    layout->addLayout(grid);
    layout->addStretch(1);
}

QPushButton* NetworkPage::button(int id) const {
    for (const auto& [bid, b] : buttons_) {
        if (bid == id) return b;
    }
    return nullptr;
}

void NetworkPage::refresh(const QString& turnText) {
    // setText is skipped when the text is unchanged, but the button states are always read again.
    if (turn_->text() != turnText) turn_->setText(turnText);
    for (const auto& [id, b] : buttons_) b->setEnabled(stateOf_(id).enabled);
}

}  // namespace vanto::net_ui
