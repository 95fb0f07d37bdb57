#pragma once
// The message catalogue as data, one entry per class, for the checks over
// the whole catalogue (names, kinds, numbers, templates).

#include <cstdint>
#include <type_traits>
#include <vector>

#include "diag/messages.h"

namespace Log {

struct CatalogueEntry {
    const char* name;
    int32_t kind;
    bool fileLocated;
    const MessageForm* form;
};

template <class Base>
constexpr int32_t catalogueKindOf() {
    if constexpr (std::is_base_of_v<ErrorMessage, Base>) return KIND_ERROR;
    else if constexpr (std::is_base_of_v<WarningMessage, Base>) return KIND_WARNING;
    else if constexpr (std::is_base_of_v<InfoMessage, Base>) return KIND_INFO;
    else if constexpr (std::is_base_of_v<NoteMessage, Base>) return KIND_NOTE;
    else return KIND_RAW;
}

inline const std::vector<CatalogueEntry>& messageCatalogue() {
#define LOG_CATALOGUE_ENTRY(NAME, BASE, NUMBER, LEVEL, RULE, PATTERN, ...) \
    CatalogueEntry{#NAME, catalogueKindOf<BASE##Message>(), isFileLocated<BASE##Message>, &NAME##_FORM},
    static const std::vector<CatalogueEntry> entries{LOG_MESSAGE_CATALOGUE(LOG_CATALOGUE_ENTRY)};
#undef LOG_CATALOGUE_ENTRY
    return entries;
}

}  // namespace Log
