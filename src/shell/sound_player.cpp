/*
 * Loads the move, capture and variation wave files into memory and plays them through the default
 * audio output. load() reads a file whole and hands it to parse(), which walks the RIFF chunks to
 * pull out the PCM format and the data chunk; any failure resets that sound to an empty Wave.
 * play() stops whatever is sounding, then builds a fresh sink and buffer for the chosen wave, and
 * keeps both as members so they live while the sound plays.
 */
#include "shell/sound_player.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QMediaDevices>
#include <QtEndian>

#include "app/ui/app_settings.h"

namespace vanto::shell {

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() {
    if (sink_) sink_->stop();
}

void SoundPlayer::load(Sound sound, const QString& path) {
    Wave& wave = waves_[static_cast<size_t>(sound)];
    // Reset first, so an unopenable or unparsable file leaves the sound empty rather than keeping
    // the previous one.
    wave = Wave();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    wave.file = file.readAll();
    if (!parse(wave)) wave = Wave();
}

void SoundPlayer::loadAll(const app_ui::ViewOptions& options) {
    load(Sound::Move, options.moveSound);
    load(Sound::Capture, options.captureSound);
    load(Sound::Variation, options.variationSound);
}

bool SoundPlayer::isLoaded(Sound sound) const {
    // A sound counts as loaded only when parse() kept a non-empty data chunk.
    return !waves_[static_cast<size_t>(sound)].samples.isEmpty();
}

// RIFF/WAVE with PCM samples of 8 or 16 bits.
bool SoundPlayer::parse(Wave& wave) {
    const QByteArray& f = wave.file;
    // The RIFF header is 12 bytes: "RIFF", a size and "WAVE"; chunks start right after it.
    if (f.size() < 12 || !f.startsWith("RIFF") || f.mid(8, 4) != "WAVE") return false;
    qsizetype pos = 12;
    bool haveFormat = false;
    while (pos + 8 <= f.size()) {
        const QByteArray id = f.mid(pos, 4);
        const quint32 size = qFromLittleEndian<quint32>(f.constData() + pos + 4);
        const qsizetype body = pos + 8;
        // A chunk claiming more bytes than the file holds is cut to what remains.
        const qsizetype available = std::min<qsizetype>(size, f.size() - body);
        // Only the first 16 bytes of the format chunk are read; the sample width sits at offset
        // 14.
        if (id == "fmt " && available >= 16) {
            const char* p = f.constData() + body;
            if (qFromLittleEndian<quint16>(p) != 1) return false;   // PCM only
            wave.channels = qFromLittleEndian<quint16>(p + 2);
            wave.sampleRate = static_cast<int>(qFromLittleEndian<quint32>(p + 4));
            wave.bits = qFromLittleEndian<quint16>(p + 14);
            haveFormat = true;
        } else if (id == "data") {
            wave.samples = f.mid(body, available);
            // Chunks after "data" are never looked at, and a data chunk before any "fmt " chunk
            // fails the check below.
            break;
        }
        // Chunks are padded to even length: a "fmt " chunk of size 16 at 12 has its body at 20, so
        // the next chunk starts at 36; an odd size 17 moves it to 37.
        pos = body + static_cast<qsizetype>(size) + (size & 1);
    }
    return haveFormat && !wave.samples.isEmpty() && (wave.bits == 8 || wave.bits == 16) &&
           wave.channels >= 1 && wave.channels <= 2 && wave.sampleRate > 0;
}

SoundPlayer::Sound SoundPlayer::soundFor(ItemKind kind, bool captured) {
    // A variation item or a diagram mark takes the variation sound even when stones were captured.
    if (kind == ItemKind::Variation || kind == ItemKind::DiagramMark) return Sound::Variation;
    return captured ? Sound::Capture : Sound::Move;
}

void SoundPlayer::playMoveSound(ItemKind kind, bool captured, bool soundOn) {
    if (soundOn) play(soundFor(kind, captured));
}

void SoundPlayer::play(Sound sound) {
    // Counted before any early return, so requests() also counts sounds that could not be played.
    ++requests_;
    last_ = sound;
    // Stopping comes before the empty check, so a request for an unloaded sound still silences the
    // one in progress.
    if (sink_) sink_->stop();
    const Wave& wave = waves_[static_cast<size_t>(sound)];
    if (wave.samples.isEmpty()) return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;
    QAudioFormat format;
    format.setSampleRate(wave.sampleRate);
    format.setChannelCount(wave.channels);
    // 8-bit WAV samples are unsigned and 16-bit ones are signed, hence UInt8 versus Int16.
    format.setSampleFormat(wave.bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) return;
    // The old sink is destroyed when this one replaces it, before the buffer it was reading is
    // replaced.
    sink_ = std::make_unique<QAudioSink>(device, format);
    buffer_ = std::make_unique<QBuffer>();
    buffer_->setData(wave.samples);
    buffer_->open(QIODevice::ReadOnly);
    sink_->start(buffer_.get());
}

}  // namespace vanto::shell
