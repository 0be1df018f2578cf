/*
 * Turns lists of numbers into the comma-separated text that drag data carries, and back again;
 * numbersText joins, numbersOf splits one format's data.
 */
#include "library/ui/tree_drag_data.h"

#include <QMimeData>

namespace vanto::library_ui {

std::vector<size_t> numbersOf(const QMimeData* data, const char* format) {
    std::vector<size_t> numbers;
    if (!data || !data->hasFormat(format)) return numbers;
    for (const QByteArray& part : data->data(format).split(',')) {
        bool ok = false;
        const qulonglong n = part.toULongLong(&ok);
        // Parts that do not parse are skipped, so "1,,3" yields {1, 3}.
        if (ok) numbers.push_back(static_cast<size_t>(n));
    }
    return numbers;
}

QByteArray numbersText(const std::vector<size_t>& numbers) {
    QByteArray text;
    for (size_t n : numbers) text += (text.isEmpty() ? "" : ",") + QByteArray::number(qulonglong(n));
    return text;
}

}  // namespace vanto::library_ui
