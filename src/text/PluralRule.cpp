/*
 * Parses a plural expression once into a tree of nodes and evaluates that tree for each count.
 * parse cuts two fields out of the header and runs the parser, which descends from choice through
 * the binary levels to unary. A failure sets a flag that nothing clears, and nodes are still
 * returned, so the result counts only after parse has checked the flag and that all the text was
 * used. formFor turns a result outside the range into form 0.
 */
#include "text/PluralRule.h"

#include <cctype>
#include <cstdlib>
#include <vector>

// The header only declares this type, so the members of PluralRule that copy, move or destroy the
// tree have to be defined in this file. A default node is the constant 0.
struct PluralRule::Node {
    char op = 'c';  // c constant, n the count, ! not, ? choice, else a binary operator (see below)
    unsigned long value = 0;
    std::vector<Node> parts;
};

namespace {
using Node = PluralRule::Node;

// Two-character operators are kept as one letter: <= l, >= g, == e, != u, && a, || o.
struct Parser {
    const std::string& text;
    std::size_t at = 0;
    // Raised by both choice and unary, so each pair of parentheses costs two: n inside 31 pairs
    // reaches 64 and parses, inside 32 it fails. This bounds the parser's recursion.
    int depth = 0;
    bool failed = false;

    static constexpr int DEEPEST = 64;  // a rule nested deeper is no rule of a language

    void skip() {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    }
    // Moves past the token only when all of it matches; otherwise just leading spaces are skipped,
    // and the caller can try another token at the same place.
    bool eat(const char* token) {
        skip();
        std::size_t i = 0;
        while (token[i] && at + i < text.size() && text[at + i] == token[i]) ++i;
        if (token[i]) return false;
        at += i;
        return true;
    }
    Node fail() {
        failed = true;
        return {};
    }
    static Node join(char op, Node a, Node b) {
        Node n;
        n.op = op;
        n.parts.push_back(std::move(a));
        n.parts.push_back(std::move(b));
        return n;
    }

    // Both branches are choices themselves, so "a ? 0 : b ? 1 : 2" groups to the right, as in C.
    Node choice() {
        if (++depth > DEEPEST) return fail();
        Node test = binary();
        if (eat("?")) {
            Node yes = choice();
            if (!eat(":")) return fail();
            Node no = choice();
            Node n;
            n.op = '?';
            n.parts = {std::move(test), std::move(yes), std::move(no)};
            test = std::move(n);
        }
        --depth;
        return test;
    }
    // The binary operators by how tightly they bind, loosest first; each level's
    // operands are the next level's. Longer tokens come before their prefixes.
    struct Operator {
        const char* token;
        char op;
    };
    static constexpr int LEVELS = 6;
    // Shorter rows are filled up with null tokens, which binary has to skip.
    static constexpr Operator OPERATORS[LEVELS][4] = {
        {{"||", 'o'}},
        {{"&&", 'a'}},
        {{"==", 'e'}, {"!=", 'u'}},
        {{"<=", 'l'}, {">=", 'g'}, {"<", '<'}, {">", '>'}},
        {{"+", '+'}, {"-", '-'}},
        {{"*", '*'}, {"/", '/'}, {"%", '%'}},
    };
    // Operands come from the next tighter level, and the loop hangs each result on the left: 7 - 2
    // - 1 becomes (7 - 2) - 1, which is 4. After a match the row is searched again from its start,
    // so + and - can alternate.
    Node binary(int level = 0) {
        if (level == LEVELS) return unary();
        Node left = binary(level + 1);
        for (bool more = true; more && !failed;) {
            more = false;
            for (const Operator& o : OPERATORS[level])
                if (o.token && eat(o.token)) {
                    left = join(o.op, std::move(left), binary(level + 1));
                    more = true;
                    break;
                }
        }
        return left;
    }
    Node unary() {
        if (++depth > DEEPEST) return fail();
        Node n;
        if (eat("!")) {
            n.op = '!';
            n.parts.push_back(unary());
        } else if (eat("(")) {
            n = choice();
            if (!eat(")")) return fail();
        } else if (eat("n")) {
            n.op = 'n';
        } else {
            skip();
            // The digit is tested first because strtoul by itself would also take a sign.
            if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))) return fail();
            char* end = nullptr;
            n.value = std::strtoul(text.c_str() + at, &end, 10);
            at = static_cast<std::size_t>(end - text.c_str());
        }
        --depth;
        return n;
    }
};

// The cases that return from the first switch must stay ahead of the two evaluations below it:
// constants and n have no parts to read, and ?:, || and && evaluate only the parts they need.
unsigned long evaluate(const Node& node, unsigned long n) {
    auto part = [&](int i) { return evaluate(node.parts[static_cast<std::size_t>(i)], n); };
    switch (node.op) {
    case 'c':
        return node.value;
    case 'n':
        return n;
    case '!':
        return !part(0);
    case '?':
        return part(0) ? part(1) : part(2);
    case 'o':
        return part(0) || part(1);
    case 'a':
        return part(0) && part(1);
    default:
        break;
    }
    const unsigned long a = part(0), b = part(1);
    switch (node.op) {
    case 'e':
        return a == b;
    case 'u':
        return a != b;
    case 'l':
        return a <= b;
    case 'g':
        return a >= b;
    case '<':
        return a < b;
    case '>':
        return a > b;
    case '+':
        return a + b;
    case '-':
        // Unsigned, so 0 - 1 wraps to the largest value; as a final result, formFor would turn
        // that into form 0.
        return a - b;
    case '*':
        return a * b;
    case '/':
        return b == 0 ? 0 : a / b;
    case '%':
        return b == 0 ? 0 : a % b;
    default:
        return 0;
    }
}

// The text after `key` up to the next ';', or nothing.
std::optional<std::string> field(const std::string& header, const std::string& key) {
    // Looking for "plural=" does not stop at "nplurals=", where an s stands before the equals
    // sign. A field without its closing ';' counts as absent.
    const std::size_t at = header.find(key);
    if (at == std::string::npos) return std::nullopt;
    const std::size_t start = at + key.size();
    const std::size_t end = header.find(';', start);
    if (end == std::string::npos) return std::nullopt;
    return header.substr(start, end - start);
}

constexpr int MOST_FORMS = 16;  // no language has more than six
}  // namespace

PluralRule::PluralRule(int count, std::unique_ptr<Node> root) : count(count), root(std::move(root)) {}
// Copies the whole tree, so the two rules share nothing. `other` must still own its tree, which a
// moved-from rule does not.
PluralRule::PluralRule(const PluralRule& other) : count(other.count), root(std::make_unique<Node>(*other.root)) {}
PluralRule& PluralRule::operator=(const PluralRule& other) {
    if (this != &other) {
        count = other.count;
        root = std::make_unique<Node>(*other.root);
    }
    return *this;
}
PluralRule::PluralRule(PluralRule&&) noexcept = default;
PluralRule& PluralRule::operator=(PluralRule&&) noexcept = default;
PluralRule::~PluralRule() = default;

std::optional<PluralRule> PluralRule::parse(const std::string& header) {
    const std::optional<std::string> forms = field(header, "nplurals=");
    const std::optional<std::string> rule = field(header, "plural=");
    if (!forms || !rule) return std::nullopt;
    char* end = nullptr;
    const long count = std::strtol(forms->c_str(), &end, 10);
    // At least one form is required, which keeps formFor's fallback of 0 a valid index.
    if (end == forms->c_str() || count < 1 || count > MOST_FORMS) return std::nullopt;
    Parser parser{*rule};
    Node root = parser.choice();
    parser.skip();
    // Text left over refuses the rule: "n != 1 2" parses as far as the 1 and stops short of the
    // end.
    if (parser.failed || parser.at != rule->size()) return std::nullopt;
    return PluralRule(static_cast<int>(count), std::make_unique<Node>(std::move(root)));
}

PluralRule PluralRule::english() { return *parse("nplurals=2; plural=(n != 1);"); }

int PluralRule::formFor(unsigned long n) const {
    // With two forms, a result of 1 is kept and a result of 5 becomes 0.
    const unsigned long form = evaluate(*root, n);
    return form < static_cast<unsigned long>(count) ? static_cast<int>(form) : 0;
}
