#include "support/Catalogues.h"

#include <fstream>

namespace {
// The string of a line `key "..."` or `"..."`, unescaped; false for other lines.
bool quoted(const std::string& line, std::string& out) {
    const std::size_t open = line.find('"');
    if (open == std::string::npos || line.back() != '"' || line.size() - open < 2) return false;
    out.clear();
    for (std::size_t i = open + 1; i + 1 < line.size(); ++i) {
        if (line[i] == '\\' && i + 2 < line.size()) {
            const char e = line[++i];
            out += e == 'n' ? '\n' : e == 't' ? '\t' : e;
        } else {
            out += line[i];
        }
    }
    return true;
}

// Each entry's msgid with either its msgids (the template) or its msgstrs. An entry's
// fields are "msgid", "msgid_plural", "msgstr" or "msgstr[n]", each of one or more
// quoted lines.
std::vector<CatalogueText> read(const std::string& file, bool translations) {
    struct Field {
        bool translation;
        std::string text;
    };
    std::vector<CatalogueText> out;
    std::vector<Field> fields;
    const auto finish = [&] {
        const std::string msgid = fields.empty() ? "" : fields.front().text;
        for (const Field& f : fields)
            if (f.translation == translations && !f.text.empty() && !msgid.empty())
                out.push_back({file + ": " + msgid, f.text});
        fields.clear();
    };
    std::ifstream in(QUENMIRE_SOURCE_DIR "/" + file);
    std::string line, piece;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || !quoted(line, piece)) continue;
        if (line[0] == '"') {
            if (!fields.empty()) fields.back().text += piece;
            continue;
        }
        if (line.rfind("msgid ", 0) == 0) finish();
        fields.push_back({line.rfind("msgstr", 0) == 0, piece});
    }
    finish();
    return out;
}
}  // namespace

std::vector<CatalogueText> templateTexts() { return read("po/quenmire.pot", false); }
std::vector<CatalogueText> translatedTexts(const std::string& code) { return read("po/" + code + ".po", true); }
