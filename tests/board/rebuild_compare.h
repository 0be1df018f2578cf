#pragma once
// Two document positions compared after the same rebuilds: the stepwise
// one against the full replay. "" when they show the same, else what
// differs: the position (every point, the captures, the ko state, save
// slot 1) and every field of the state the rebuild leaves.

#include <sstream>
#include <string>

#include "board/document_position.h"
#include "board/position_snapshot.h"

namespace vanto::test {

inline std::string recordText(const ElementRecord& r) {
    std::ostringstream out;
    out << "{" << r.x << "," << r.y << " #" << r.number << " id " << r.id << " type " << r.type << "}";
    return out.str();
}

inline std::string stateDifferences(const PositionState& a, const PositionState& b) {
    std::ostringstream out;
    auto field = [&](const char* name, auto u, auto v) {
        if (u != v) out << name << " " << u << " / " << v << "\n";
    };
    field("first colour", a.firstColour, b.firstColour);
    field("colour to play", a.colourToPlay, b.colourToPlay);
    if (!(a.lastMove == b.lastMove))
        out << "last move " << recordText(a.lastMove) << " / " << recordText(b.lastMove) << "\n";
    field("move number", a.moveNumber, b.moveNumber);
    field("previous move number", a.previousMoveNumber, b.previousMoveNumber);
    field("target", a.target, b.target);
    field("shown item", a.shownItem, b.shownItem);
    field("diagram base", a.diagramBase, b.diagramBase);
    field("diagram start", a.diagramStartNumber, b.diagramStartNumber);
    field("variation base", a.variationBase, b.variationBase);
    field("path length", a.path.size(), b.path.size());
    for (size_t i = 0; i < a.path.size() && i < b.path.size(); ++i) {
        if (a.path[i] == b.path[i]) continue;
        out << "path record " << i << " " << recordText(a.path[i]) << " / " << recordText(b.path[i]) << "\n";
        break;
    }
    field("candidates", a.nextCandidates.size(), b.nextCandidates.size());
    for (size_t i = 0; i < a.nextCandidates.size() && i < b.nextCandidates.size(); ++i) {
        const NextCandidate &u = a.nextCandidates[i], &v = b.nextCandidates[i];
        if (u.item != v.item || !(u.record == v.record)) out << "candidate " << i << " differs\n";
    }
    return out.str();
}

inline std::string rebuildDifferences(const DocumentPosition& stepwise, const DocumentPosition& replayed) {
    return differences(snapshotOf(stepwise.position(), true), snapshotOf(replayed.position(), true)) +
           stateDifferences(stepwise.state(), replayed.state());
}

}  // namespace vanto::test
