#pragma once
// A system-wide key (Shift+Z shows or hides the program). Only an X11
// session lets a program grab a key for the whole desktop; elsewhere
// (Wayland, offscreen) registration fails quietly and the key does nothing.

#include <QAbstractNativeEventFilter>
#include <QObject>

namespace vanto::shell {

class GlobalHotKey : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit GlobalHotKey(QObject* parent = nullptr);
    ~GlobalHotKey() override;

    // Grabs Shift+Z; false when the desktop does not allow it or another
    // program holds the key.
    bool registerShiftZ();
    void unregister();
    bool isRegistered() const { return keycode_ != 0; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    void activated();

private:
    unsigned keycode_ = 0;
};

}  // namespace vanto::shell
