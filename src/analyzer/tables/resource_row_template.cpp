#include "analyzer/tables/resource_row_template.h"

#include <unordered_set>

// One form is a sequence of parts; a literal part has one alternative.
using BraceForm = std::vector<std::vector<std::string_view>>;

static std::vector<std::string_view> splitAlternatives(std::string_view inside) {
    std::vector<std::string_view> alternatives;
    std::size_t start = 0;
    for (std::size_t comma = inside.find(','); comma != std::string_view::npos;
         comma = inside.find(',', start)) {
        alternatives.push_back(inside.substr(start, comma - start));
        start = comma + 1;
    }
    alternatives.push_back(inside.substr(start));
    return alternatives;
}

static BraceForm parseBraceForm(std::string_view form) {
    BraceForm parts;
    std::size_t position = 0;
    while (position < form.size()) {
        std::size_t open = form.find('{', position);
        std::size_t close = open == std::string_view::npos ? open : form.find('}', open);
        if (close == std::string_view::npos) {
            parts.push_back({form.substr(position)});
            break;
        }
        if (open > position)
            parts.push_back({form.substr(position, open - position)});
        parts.push_back(splitAlternatives(form.substr(open + 1, close - open - 1)));
        position = close + 1;
    }
    return parts;
}

static void spellOut(const BraceForm& parts, std::size_t partIndex, std::string& prefix,
                     std::vector<std::string>& texts) {
    if (partIndex == parts.size()) {
        texts.push_back(prefix);
        return;
    }
    const std::size_t keep = prefix.size();
    for (std::string_view alternative : parts[partIndex]) {
        prefix.append(alternative);
        spellOut(parts, partIndex + 1, prefix, texts);
        prefix.resize(keep);
    }
}

// Splits at blanks and commas that stand outside braces.
static std::vector<std::string_view> splitForms(std::string_view forms) {
    std::vector<std::string_view> result;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= forms.size(); ++i) {
        const char c = i < forms.size() ? forms[i] : ' ';
        if (c == '{') ++depth;
        if (c == '}' && depth > 0) --depth;
        const bool separator = i == forms.size() || (depth == 0 && (c == ' ' || c == ','));
        if (!separator) continue;
        if (i > start) result.push_back(forms.substr(start, i - start));
        start = i + 1;
    }
    return result;
}

std::vector<std::string> expandBraceForms(std::string_view forms) {
    std::vector<std::string> texts;
    std::string prefix;
    for (std::string_view form : splitForms(forms)) {
        // The parts hold views into the form; the nesting of spellOut is the
        // number of parts of one form, a handful.
        spellOut(parseBraceForm(form), 0, prefix, texts);
    }
    return texts;
}

const char* internRowText(std::string_view text) {
    // Set elements keep their address when the set grows, so the pointers
    // handed out stay valid for the life of the process.
    static std::unordered_set<std::string> texts;
    return texts.emplace(text).first->c_str();
}

std::vector<ResourceUsage> makeUsages(std::initializer_list<ResRowUsage> usages) {
    std::vector<ResourceUsage> result;
    result.reserve(usages.size());
    for (const ResRowUsage& usage : usages)
        result.emplace_back(usage.ids.first, usage.ids.last, usage.kind, usage.cycles.from,
                            usage.cycles.to);
    return result;
}

void appendTemplateRows(ResourceRecords& rows, std::span<const ResRowTemplate> templates) {
    for (const ResRowTemplate& rowTemplate : templates) {
        for (const std::string& mnemonic : expandBraceForms(rowTemplate.mnemonics))
            rows.emplace_back(internRowText(mnemonic), rowTemplate.flags, rowTemplate.signature,
                              makeUsages(rowTemplate.usages));
    }
}
