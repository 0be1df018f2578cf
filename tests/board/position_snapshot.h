#pragma once
// Everything a BoardPosition shows, taken at one moment, for tests that
// compare two ways of getting to a position: every point of the grid with
// its border (colour, mark, number, item id), the captures, the ko state
// and, when asked, the previous position of save slot 1. differences()
// names what differs, so that a failure says where.

#include <sstream>
#include <string>
#include <vector>

#include "board/board_position.h"

namespace vanto::test {

struct PointSnapshot {
    int colour = 0;
    int mark = 0;
    int number = 0;
    int itemId = 0;
    friend bool operator==(const PointSnapshot&, const PointSnapshot&) = default;
};

struct PositionSnapshot {
    int size = 0;
    std::vector<PointSnapshot> points;    // [x * (size + 2) + y], x and y from 0 to size + 1
    std::vector<PointSnapshot> previous;  // save slot 1, when taken
    int blackCaptures = 0;
    int whiteCaptures = 0;
    BoardPosition::KoState ko;
};

inline PositionSnapshot snapshotOf(const BoardPosition& p, bool withPrevious = false) {
    PositionSnapshot s;
    s.size = p.size();
    for (int x = 0; x <= s.size + 1; ++x) {
        for (int y = 0; y <= s.size + 1; ++y) {
            s.points.push_back({p.colourAt(x, y), p.markAt(x, y), p.numberAt(x, y), p.itemIdAt(x, y)});
            if (!withPrevious) continue;
            const PreviousPoint before = p.previousPointAt(x, y);
            s.previous.push_back({before.colour, p.previousMarkAt(x, y), before.number, before.itemId});
        }
    }
    s.blackCaptures = p.blackCaptures();
    s.whiteCaptures = p.whiteCaptures();
    s.ko = p.koState();
    return s;
}

// "" when the two agree, else one line for each difference (the first few
// points at most).
inline std::string differences(const PositionSnapshot& a, const PositionSnapshot& b) {
    std::ostringstream out;
    if (a.size != b.size) {
        out << "size " << a.size << " / " << b.size << "\n";
        return out.str();
    }
    auto comparePoints = [&](const std::vector<PointSnapshot>& pa, const std::vector<PointSnapshot>& pb,
                             const char* what) {
        int shown = 0;
        for (size_t i = 0; i < pa.size() && i < pb.size() && shown < 5; ++i) {
            if (pa[i] == pb[i]) continue;
            const PointSnapshot &u = pa[i], &v = pb[i];
            out << what << " (" << i / (a.size + 2) << ", " << i % (a.size + 2) << "): colour " << u.colour
                << "/" << v.colour << " mark " << u.mark << "/" << v.mark << " number " << u.number << "/"
                << v.number << " item " << u.itemId << "/" << v.itemId << "\n";
            ++shown;
        }
        if (pa.size() != pb.size()) out << what << " taken in one only\n";
    };
    comparePoints(a.points, b.points, "point");
    comparePoints(a.previous, b.previous, "previous point");
    if (a.blackCaptures != b.blackCaptures || a.whiteCaptures != b.whiteCaptures) {
        out << "captures " << a.blackCaptures << "+" << a.whiteCaptures << " / " << b.blackCaptures << "+"
            << b.whiteCaptures << "\n";
    }
    if (!(a.ko == b.ko)) {
        out << "ko " << a.ko.lastCaptured << " (" << a.ko.koX << ", " << a.ko.koY << ") " << a.ko.koCount
            << " / " << b.ko.lastCaptured << " (" << b.ko.koX << ", " << b.ko.koY << ") " << b.ko.koCount
            << "\n";
    }
    return out.str();
}

}  // namespace vanto::test
