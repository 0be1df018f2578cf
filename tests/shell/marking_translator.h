#pragma once
// A translator that gives every text of the program back between ⟦ and ⟧,
// and a walk over a window that lists the texts it shows without them: what
// the list holds was built without tr() or was not set again when the
// language changed.
//
//   MarkingTranslator marks;                  // installed while it lives
//   QVERIFY2(unmarkedTexts(&dialog).isEmpty(), qPrintable(unmarkedTexts(&dialog).join("\n")));

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTranslator>
#include <QWidget>

namespace vanto::test {

inline const QString kMarkOpen = QStringLiteral("⟦");
inline const QString kMarkClose = QStringLiteral("⟧");

class MarkingTranslator : public QTranslator {
public:
    MarkingTranslator() { QCoreApplication::installTranslator(this); }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }
    MarkingTranslator(const MarkingTranslator&) = delete;
    MarkingTranslator& operator=(const MarkingTranslator&) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        (void)context;
        (void)disambiguation;
        (void)n;
        if (!sourceText || !*sourceText) return {};
        const QString text = QString::fromUtf8(sourceText);
        // A menu text keeps its shortcut after the tab, so the key still works.
        const qsizetype tab = text.indexOf('\t');
        if (tab >= 0) return kMarkOpen + text.left(tab) + kMarkClose + text.mid(tab);
        return kMarkOpen + text + kMarkClose;
    }
};

// Whether the text needs no translation: empty, numbers, punctuation, or a
// text the caller names as data (player names, file names, ...).
inline bool needsNoTranslation(const QString& text, const QStringList& data) {
    static const QRegularExpression plain(QStringLiteral("^[\\s\\d\\p{P}\\p{S}]*$"));
    if (plain.match(text).hasMatch()) return true;
    for (const QString& d : data)
        if (text == d) return true;
    return false;
}

inline QStringList unmarkedTexts(QWidget* root, const QStringList& data = {}) {
    QStringList found;
    auto check = [&](const QObject* where, const QString& what, const QString& text) {
        if (needsNoTranslation(text, data) || text.contains(kMarkOpen)) return;
        found << QStringLiteral("%1 (%2) %3: \"%4\"")
                     .arg(where->metaObject()->className(), where->objectName(), what, text);
    };
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (w->isWindow()) check(w, "title", w->windowTitle());
        check(w, "tooltip", w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w)) check(w, "text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) check(w, "text", button->text());
        if (auto* box = qobject_cast<QGroupBox*>(w)) check(w, "title", box->title());
        if (auto* edit = qobject_cast<QLineEdit*>(w)) check(w, "placeholder", edit->placeholderText());
        if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i) check(w, "tab", tabs->tabText(i));
        if (auto* header = qobject_cast<QHeaderView*>(w); header && header->model())
            for (int i = 0; i < header->count(); ++i)
                check(w, "header", header->model()->headerData(i, header->orientation()).toString());
        const auto actions = w->actions();
        for (QAction* action : actions) {
            if (action->isSeparator()) continue;
            check(action, "action", action->text().section('\t', 0, 0));
            if (QMenu* menu = action->menu()) check(menu, "menu", menu->title());
        }
    }
    return found;
}

}  // namespace vanto::test
