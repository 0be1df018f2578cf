/*
 * Plays the stored play list in a loop through a QMediaPlayer that play() creates the first time
 * it runs. Both the end of a track and a player error call advance(), which moves current_ forward
 * with wrap-around and queues startCurrent() on the event loop. Errors raise failures_ and a track
 * that ends clears it, so a list in which no entry plays stops after one full round. setPlayList
 * stops the music, goes back to the first entry and writes the list to QSettings.
 */
#include "shell/music_player.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSettings>
#include <QUrl>

namespace vanto::shell {

namespace {
constexpr const char* kPlayListKey = "Music/PlayList";
constexpr float kQuietVolume = 0.3F;
}  // namespace

MusicPlayer::MusicPlayer(QObject* parent) : QObject(parent) {
    list_ = QSettings().value(kPlayListKey).toStringList();
}

MusicPlayer::~MusicPlayer() { stop(); }

void MusicPlayer::setPlayList(const QStringList& files) {
    stop();
    list_ = files;
    current_ = 0;
    QSettings().setValue(kPlayListKey, list_);
}

bool MusicPlayer::play() {
    if (list_.isEmpty()) return false;
    active_ = true;
    failures_ = 0;
    if (current_ >= list_.size()) current_ = 0;
    // When there is no default audio output no player is made. startCurrent() then returns at
    // once, so active_ is true while nothing sounds.
    if (!player_ && !QMediaDevices::defaultAudioOutput().isNull()) {
        player_ = new QMediaPlayer(this);
        output_ = new QAudioOutput(this);
        output_->setVolume(kQuietVolume);
        player_->setAudioOutput(output_);
        connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status != QMediaPlayer::EndOfMedia) return;
            failures_ = 0;
            advance();
        });
        connect(player_, &QMediaPlayer::errorOccurred, this,
                [this](QMediaPlayer::Error error, const QString&) {
                    if (error == QMediaPlayer::NoError) return;
                    ++failures_;
                    advance();
                });
    }
    startCurrent();
    return true;
}

void MusicPlayer::stop() {
    active_ = false;
    if (player_) player_->stop();
}

void MusicPlayer::advance() {
    if (list_.isEmpty()) return;
    // Example: with three entries and current_ 2, (2 + 1) % 3 gives 0. The index moves on even
    // when the music is stopped.
    current_ = (current_ + 1) % static_cast<int>(list_.size());
    if (!active_) return;
    // When no entry of the list plays, stay silent instead of trying forever.
    if (failures_ >= list_.size()) {
        if (player_) player_->stop();
        return;
    }
    // Queued, so the next source is set only after the player's signal handler has returned.
    QMetaObject::invokeMethod(
        this, [this] { startCurrent(); }, Qt::QueuedConnection);
}

void MusicPlayer::startCurrent() {
    if (!active_ || !player_ || list_.isEmpty()) return;
    player_->setSource(QUrl::fromLocalFile(list_.at(current_)));
    player_->play();
}

}  // namespace vanto::shell
