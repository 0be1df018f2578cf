#pragma once
// A long library command with a progress bar: the work runs on a worker
// thread while a progress dialog shows its share (or that it is busy, for
// work that cannot count) and the window keeps painting. Returns when the
// work has ended.

#include <QString>
#include <functional>

#include "base/background_task.h"

class QWidget;

namespace vanto::shell {

enum class ProgressKind { Share, Busy };

void runWithProgress(QWidget* parent, const QString& label, ProgressKind kind,
                     const std::function<void(BackgroundTask::Control&)>& work);

}  // namespace vanto::shell
