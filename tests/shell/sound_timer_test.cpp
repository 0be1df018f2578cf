/*
 * Checks the sound player and two timing pieces. The shipped WAV files must load. Missing or
 * broken files must stay unloaded while their play requests are still counted. The sound must be
 * chosen from the item kind and the capture flag. One ViewTimer tick must emit its five signals in
 * a fixed order, and the timer must keep ticking once started. AutoPlayClock must step once per
 * interval × 10 ticks and reset its count.
 */
#include <QTemporaryDir>
#include <QtTest>

#include "app/ui/app_paths.h"
#include "app/ui/app_settings.h"
#include "shell/sound_player.h"
#include "board/auto_play_clock.h"
#include "shell/view_timer.h"
#include "shell/shell_fakes.h"

using namespace vanto;
using namespace vanto::shell;
using namespace vanto::app_ui;
using Sound = SoundPlayer::Sound;

class SoundTimerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::isolateSettings("sound_timer"); }

    void shippedSoundsLoad() {
        SoundPlayer player;
        player.loadAll(app_ui::ViewOptions::defaults());
        // On failure, the message shows the resource path that was looked up for the move sound.
        QVERIFY2(player.isLoaded(Sound::Move), qPrintable(app_ui::resourcePath("Wav/Go.wav")));
        QVERIFY(player.isLoaded(Sound::Capture));
        QVERIFY(player.isLoaded(Sound::Variation));
        // Playing works with or without an audio device, and never fails.
        player.play(Sound::Move);
        player.play(Sound::Capture);
        // requests counts calls to play, not sounds actually heard, so the count holds without an
        // audio device.
        QCOMPARE(player.requests(), 2);
    }

    void missingOrBrokenFilesStaySilent() {
        QTemporaryDir dir;
        QFile broken(dir.filePath("broken.wav"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // A truncated RIFF header followed by junk, so the load finds no usable audio.
        broken.write("RIFF\x10\x00\x00\x00WAVEfmt junk");
        broken.close();
        SoundPlayer player;
        player.load(Sound::Move, dir.filePath("missing.wav"));
        player.load(Sound::Capture, broken.fileName());
        QVERIFY(!player.isLoaded(Sound::Move));
        QVERIFY(!player.isLoaded(Sound::Capture));
        player.play(Sound::Move);
        player.play(Sound::Capture);
        // Unloaded sounds still count as requests when played.
        QCOMPARE(player.requests(), 2);
        // A good file after a missing one replaces the empty sound.
        player.load(Sound::Move, app_ui::resourcePath("Wav/Go.wav"));
        QVERIFY(player.isLoaded(Sound::Move));
    }

    void theSoundFollowsTheItem() {
        // Variation items and diagram marks map to the Variation sound whatever the capture flag
        // says. A point maps to Capture only when the flag is true.
        QCOMPARE(SoundPlayer::soundFor(ItemKind::Variation, false), Sound::Variation);
        QCOMPARE(SoundPlayer::soundFor(ItemKind::DiagramMark, true), Sound::Variation);
        QCOMPARE(SoundPlayer::soundFor(ItemKind::Point, true), Sound::Capture);
        QCOMPARE(SoundPlayer::soundFor(ItemKind::Point, false), Sound::Move);
        SoundPlayer player;
        player.playMoveSound(ItemKind::Point, true, false);
        QCOMPARE(player.requests(), 0);   // sounds off
        player.playMoveSound(ItemKind::Point, true, true);
        QCOMPARE(player.lastRequested(), Sound::Capture);
    }

    void timerRunsItsStepsInOrder() {
        ViewTimer timer;
        QStringList order;
        QObject::connect(&timer, &ViewTimer::netAssistantCheck, [&] { order << "assistant"; });
        QObject::connect(&timer, &ViewTimer::networkTick, [&] { order << "network"; });
        QObject::connect(&timer, &ViewTimer::nodeNameWriteBack, [&] { order << "name"; });
        QObject::connect(&timer, &ViewTimer::autoPlayStep, [&] { order << "play"; });
        QObject::connect(&timer, &ViewTimer::commentWriteBack, [&] { order << "comment"; });
        // tick emits its signals directly, so the order is complete as soon as it returns.
        timer.tick();
        QCOMPARE(order, QStringList({"assistant", "network", "name", "play", "comment"}));

        QSignalSpy ticks(&timer, &ViewTimer::commentWriteBack);
        // start keeps calling tick on a timer. Two comment signals show that it repeats.
        timer.start();
        QTRY_VERIFY(ticks.size() >= 2);
        timer.stop();
    }

    void autoPlayStepsEveryIntervalTimesTenTicks() {
        AutoPlayClock clock;
        int steps = 0;
        // With interval 3 a step needs 30 ticks, so 90 ticks give 3 steps. The count returns to 0
        // after each step.
        for (int i = 0; i < 90; ++i) steps += clock.tick(3);
        QCOMPARE(steps, 3);            // one move every 30 ticks
        QCOMPARE(clock.ticks(), 0);
        for (int i = 0; i < 7; ++i) clock.tick(1);
        QCOMPARE(clock.ticks(), 7);
        clock.reset();
        QCOMPARE(clock.ticks(), 0);
        // A fresh clock with interval 0 is treated as interval 1 and needs 10 ticks, so the first
        // tick reports no step.
        QVERIFY(clock.tick(0) == false);   // a zero interval counts as one second
    }
};

QTEST_MAIN(SoundTimerTest)
#include "sound_timer_test.moc"
