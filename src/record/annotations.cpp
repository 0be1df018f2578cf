/*
 * Turns a node's kept annotation properties into phrases for display. A fixed table holds, for
 * each identifier, a phrase for an empty value and for the values 1 and 2. annotationFor looks an
 * identifier up in that table, and isAnnotationProperty only asks whether it is there.
 * annotationPhrases walks the raw properties in order and collects the translated phrase for each
 * one whose first value has a phrase.
 */
#include "record/annotations.h"

#include <array>

#include "base/ui_text.h"
#include "record/raw_properties.h"

namespace vanto {

namespace {

struct Annotation {
    const char* id;
    // A null entry means that value shows nothing, as with DO[1] or HO[2].
    const char* onEmpty;  // value [] (DO, IT)
    const char* onOne;    // value [1]
    const char* onTwo;    // value [2]
};

constexpr std::array<Annotation, 9> kAnnotations{{
    {"DO", VANTO_TEXT_NOOP("Record", "Move in doubt"), nullptr, nullptr},
    {"IT", VANTO_TEXT_NOOP("Record", "Interesting move"), nullptr, nullptr},
    {"GB", nullptr, VANTO_TEXT_NOOP("Record", "In black Favor"), VANTO_TEXT_NOOP("Record", "Black Favor")},
    {"GW", nullptr, VANTO_TEXT_NOOP("Record", "In white favor"), VANTO_TEXT_NOOP("Record", "White Favor")},
    {"BM", nullptr, VANTO_TEXT_NOOP("Record", "Bad move"), VANTO_TEXT_NOOP("Record", "Bad Move")},
    {"TE", nullptr, VANTO_TEXT_NOOP("Record", "Local point good move"),
     VANTO_TEXT_NOOP("Record", "Local point good move")},
    {"DM", nullptr, VANTO_TEXT_NOOP("Record", "Situation is running smooth so far"),
     VANTO_TEXT_NOOP("Record", "Situation is running smooth sofar")},
    {"UC", nullptr, VANTO_TEXT_NOOP("Record", "Difficult to judge situation favor which size"),
     VANTO_TEXT_NOOP("Record", "Situation now is entry into cticial phase")},
    {"HO", nullptr, VANTO_TEXT_NOOP("Record", "Situation now entry into important phase"), nullptr},
}};

// Linear search through the nine entries; any other identifier gives null.
const Annotation* annotationFor(std::string_view id) {
    for (const Annotation& a : kAnnotations) {
        if (id == a.id) return &a;
    }
    return nullptr;
}

}  // namespace

bool isAnnotationProperty(std::string_view identifier) { return annotationFor(identifier) != nullptr; }

std::vector<std::string> annotationPhrases(std::string_view raw) {
    std::vector<std::string> phrases;
    forEachRawProperty(raw, [&phrases](const RawProperty& p) {
        if (const Annotation* a = annotationFor(p.id)) {
            const std::string_view v = p.firstValue;
            // Only the first value counts: GB[2] gives the onTwo phrase, and a value such as 3
            // gives no phrase at all.
            const char* phrase = v.empty() ? a->onEmpty : v == "1" ? a->onOne : v == "2" ? a->onTwo : nullptr;
            if (phrase) phrases.push_back(uiText("Record", phrase));
        }
        return false;
    });
    return phrases;
}

}  // namespace vanto
