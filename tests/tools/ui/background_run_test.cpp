// The worker thread of the record tools: progress reaches the UI thread in
// order, Cancel stops the job at its next step, and finished() comes last.
#include <QSignalSpy>
#include <QtTest>
#include <atomic>

#include "tools/ui/background_run.h"

using namespace vanto;
using namespace vanto::tools_ui;

class BackgroundRunTest : public QObject {
    Q_OBJECT
private slots:
    void progressArrivesInOrderBeforeFinished() {
        BackgroundRun run;
        QList<int> seen;
        bool finishedLast = false;
        connect(&run, &BackgroundRun::progressed, this, [&](int percent) { seen << percent; });
        connect(&run, &BackgroundRun::finished, this, [&] { finishedLast = seen.size() == 4; });
        // Each step i of 4 is turned into a percentage, so steps 1 to 4 give 25, 50, 75 and 100;
        // finished must fire only after all four have arrived.
        QVERIFY(run.start([](const tools::ToolProgress& progress) {
            for (size_t i = 1; i <= 4; ++i) progress(i, 4);
        }));
        QVERIFY(!run.start([](const tools::ToolProgress&) {}));  // one job at a time
        // The checks right after wait require that the progress and finished signals have reached
        // their slots by then.
        run.wait();
        QCOMPARE(seen, (QList<int>{25, 50, 75, 100}));
        QVERIFY(finishedLast);
        QVERIFY(!run.running());
    }

    void cancelStopsTheJob() {
        BackgroundRun run;
        std::atomic<int> steps{0};
        std::atomic<bool> started{false};
        QVERIFY(run.start([&](const tools::ToolProgress& progress) {
            started = true;
            while (progress(static_cast<size_t>(++steps), 1000000)) QThread::msleep(1);
        }));
        while (!started) QThread::msleep(1);
        // Waiting for started ensures that cancel reaches a running job, not one that has not yet
        // begun.
        run.cancel();
        run.wait();
        QVERIFY(steps < 1000000);
        QVERIFY(!run.running());
    }

    void destroyingARunningJobJoinsIt() {
        std::atomic<bool> ended{false};
        {
            BackgroundRun run;
            // This job only ends when progress returns false, so leaving the scope must stop it
            // and join the thread for ended to be true below.
            QVERIFY(run.start([&](const tools::ToolProgress& progress) {
                while (progress(1, 2)) QThread::msleep(1);
                ended = true;
            }));
        }
        QVERIFY(ended);
    }
};

QTEST_MAIN(BackgroundRunTest)
#include "background_run_test.moc"
