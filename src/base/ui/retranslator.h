#pragma once
// Retranslator: the texts a widget builds in code, set again when the
// language changes. Each text is given as a small function that sets it with
// tr(); it runs at once and again on every LanguageChange of the owner.
//
//   texts_ = new base_ui::Retranslator(this);
//   texts_->add([=] { closeButton->setText(tr("Close")); });

#include <QObject>
#include <functional>
#include <vector>

class QWidget;

namespace vanto::base_ui {

class Retranslator : public QObject {
    Q_OBJECT
public:
    // Lives as long as the owner (a child of it).
    explicit Retranslator(QWidget* owner);

    // Runs apply now and after every change of language. What it touches
    // must live as long as the owner.
    void add(std::function<void()> apply);
    // Sets every text again.
    void retranslate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<std::function<void()>> texts_;
};

}  // namespace vanto::base_ui
