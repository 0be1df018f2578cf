#include "record/annotations.h"

#include <array>

#include "record/raw_properties.h"

namespace vanto {

namespace {

struct Annotation {
    const char* id;
    const char* onEmpty;  // value [] (DO, IT)
    const char* onOne;    // value [1]
    const char* onTwo;    // value [2]
};

constexpr std::array<Annotation, 9> kAnnotations{{
    {"DO", "Move in doubt", nullptr, nullptr},
    {"IT", "Interesting move", nullptr, nullptr},
    {"GB", nullptr, "In black Favor", "Black Favor"},
    {"GW", nullptr, "In white favor", "White Favor"},
    {"BM", nullptr, "Bad move", "Bad Move"},
    {"TE", nullptr, "Local point good move", "Local point good move"},
    {"DM", nullptr, "Situation is running smooth so far", "Situation is running smooth sofar"},
    {"UC", nullptr, "Difficult to judge situation favor which size",
     "Situation now is entry into cticial phase"},
    {"HO", nullptr, "Situation now entry into important phase", nullptr},
}};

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
            const char* phrase = v.empty() ? a->onEmpty : v == "1" ? a->onOne : v == "2" ? a->onTwo : nullptr;
            if (phrase) phrases.emplace_back(phrase);
        }
        return false;
    });
    return phrases;
}

}  // namespace vanto
