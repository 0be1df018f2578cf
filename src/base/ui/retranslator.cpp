/*
 * Keeps the setter functions added to a Retranslator and runs them all again whenever its owner
 * widget receives a LanguageChange event.
 */
#include "base/ui/retranslator.h"

#include <QEvent>
#include <QWidget>

namespace vanto::base_ui {

Retranslator::Retranslator(QWidget* owner) : QObject(owner) { owner->installEventFilter(this); }

void Retranslator::add(std::function<void()> apply) {
    apply();
    texts_.push_back(std::move(apply));
}

void Retranslator::retranslate() {
    for (const auto& apply : texts_) apply();
}

bool Retranslator::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::LanguageChange) retranslate();
    // Returning false lets the owner still handle the event itself, including LanguageChange.
    return false;
}

}  // namespace vanto::base_ui
