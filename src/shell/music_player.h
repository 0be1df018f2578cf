#pragma once
// Background music: a play list of audio files the user chose, kept in the
// settings ("Music/PlayList"), played one after the other and from the
// start again, quietly. A machine without an audio output, or files that
// cannot be played, give silence and no message.

#include <QObject>
#include <QStringList>

class QAudioOutput;
class QMediaPlayer;

namespace vanto::shell {

class MusicPlayer : public QObject {
    Q_OBJECT
public:
    explicit MusicPlayer(QObject* parent = nullptr);
    ~MusicPlayer() override;

    // The list as kept in the settings; setting it stores it and stops the music.
    QStringList playList() const { return list_; }
    void setPlayList(const QStringList& files);

    // Starts the list at the current entry; false when the list is empty.
    // Without an audio output the music counts as playing, silently.
    bool play();
    void stop();
    // True from Play Music until Stop Music.
    bool active() const { return active_; }
    int currentIndex() const { return current_; }
    // Goes on with the next entry, wrapping at the end (after an entry ends
    // or fails).
    void advance();

private:
    void startCurrent();

    QStringList list_;
    int current_ = 0;
    int failures_ = 0;  // entries in a row that could not be played
    bool active_ = false;
    QMediaPlayer* player_ = nullptr;  // made on the first play when there is an output
    QAudioOutput* output_ = nullptr;
};

}  // namespace vanto::shell
