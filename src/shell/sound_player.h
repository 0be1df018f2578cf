#pragma once
// The three sounds of the board: a move, a capture and a variation. Each
// wave file is read whole into memory and played from there. A missing or
// unreadable file, or a machine without an audio output, stays silent and
// reports nothing.

#include <QByteArray>
#include <QObject>
#include <array>
#include <memory>

#include "record/variation_tree.h"

class QAudioSink;
class QBuffer;

namespace vanto::app_ui {
struct ViewOptions;
}

namespace vanto::shell {

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    enum class Sound { Move = 0, Capture = 1, Variation = 2 };

    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    // Reads the file whole; an unreadable file leaves the sound empty.
    void load(Sound sound, const QString& path);
    void loadAll(const app_ui::ViewOptions& options);
    bool isLoaded(Sound sound) const;

    // Stops any sound in progress and starts this one.
    void play(Sound sound);
    // After a rebuild: the variation sound for a variation item or a diagram
    // mark, else the capture sound when stones were taken, else the move
    // sound. Nothing when sounds are off.
    void playMoveSound(ItemKind kind, bool captured, bool soundOn);
    static Sound soundFor(ItemKind kind, bool captured);

    // How many sounds were started (also when no device could play them).
    int requests() const { return requests_; }
    Sound lastRequested() const { return last_; }

private:
    struct Wave {
        QByteArray file;       // the whole file
        QByteArray samples;    // the data chunk
        int sampleRate = 0;
        int channels = 0;
        int bits = 0;
    };
    static bool parse(Wave& wave);

    std::array<Wave, 3> waves_;
    std::unique_ptr<QAudioSink> sink_;
    std::unique_ptr<QBuffer> buffer_;
    int requests_ = 0;
    Sound last_ = Sound::Move;
};

}  // namespace vanto::shell
