/*
 * Reads a script into a tree of statements. Lines are first nested by their indentation, then
 * templates are gathered from the file and all that it includes, and last the tree is walked to
 * spell out loops, template uses and braces. Braces are filled in while a line is still plain text
 * and the line is split into words afterwards, so a value with spaces becomes several words unless
 * the script quotes it. Errors carry the file and line of the statement at fault.
 */
#include "tools/bake/script.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <sstream>

namespace bake {
namespace {

using Variables = std::map<std::string, std::string>;

// Nested blocks and loops count towards this as well as templates. It ends the recursion of a
// template that uses itself.
constexpr int MAX_DEPTH = 40;

struct Line {
    std::string where;
    std::string text;
    size_t indent = 0;
    std::vector<Line> children;
};

std::vector<Line> readLines(const Path& root, const std::string& file) {
    std::vector<Line> top;
    std::istringstream source(readText(root / file));
    int number = 0;
    for (std::string text; std::getline(source, text);) {
        ++number;
        // This comes before quotes are looked at, so a quoted value cannot hold two slashes
        // either.
        text = text.substr(0, text.find("//"));
        const size_t indent = text.find_first_not_of(" \t\r");
        if (indent == std::string::npos) continue;
        // Goes down through the last line of each level for as long as that is indented less. With
        // indents 0, 4, 8, 4, the fourth line becomes the second child of the first. The walk
        // starts from the top for every line, as adding to a vector may move its elements.
        std::vector<Line>* siblings = &top;
        while (!siblings->empty() && siblings->back().indent < indent) siblings = &siblings->back().children;
        siblings->push_back({fmt::format("art/{}:{}", file, number), text.substr(indent), indent});
    }
    return top;
}

// Quotes are dropped, and keep spaces and equals signs inside them from having any effect: `text
// label="two words" "a=b"` gives the words `text` and `a=b`, and the option `label`.
Statement tokenise(const std::string& where, const std::string& text) {
    Statement statement{where};
    for (size_t at = text.find_first_not_of(" \t\r"); at != std::string::npos;
         at = text.find_first_not_of(" \t\r", at)) {
        std::string token;
        size_t equals = std::string::npos;
        for (bool quoted = false; at < text.size() && (quoted || !std::isspace(static_cast<unsigned char>(text[at])));
             ++at) {
            // Counted in the token, not in the line, since quotes are not copied. The first sign
            // wins, so `a=b=c` sets `a` to `b=c`.
            if (text[at] == '=' && !quoted) equals = std::min(equals, token.size());
            if (text[at] == '"')
                quoted = !quoted;
            else
                token += text[at];
        }
        if (equals == std::string::npos) {
            statement.words.push_back(token);
        } else {
            statement.options[token.substr(0, equals)] = token.substr(equals + 1);
        }
    }
    // keyword() takes the first word without looking, so no statement may leave here without one.
    if (statement.words.empty()) statement.fail("a line begins with a word");
    return statement;
}

/// What stands between braces: a name, or sums and products of names and numbers.
class Expression {
public:
    // Keeps references to the variables and the context, so it must not outlive them.
    Expression(std::string text, const Variables& variables, const Statement& context)
        : _text(std::move(text)), _variables(variables), _context(context) {
        std::erase(_text, ' ');
    }

    std::string value() {
        // The whole text is tried as a name before any sums. That lets a value be a word, and lets
        // a name hold a hyphen without being read as a subtraction.
        if (_variables.contains(_text)) return _variables.at(_text);
        // A capital asks for a capital: when `side` is `left`, `{Side}` gives `Left`.
        std::string lowered = _text;
        lowered[0] = static_cast<char>(std::tolower(lowered[0]));
        if (_variables.contains(lowered)) {
            std::string capitalised = _variables.at(lowered);
            capitalised[0] = static_cast<char>(std::toupper(capitalised[0]));
            return capitalised;
        }
        const double result = _sum();
        if (_at != _text.size()) _context.fail("cannot work out {{{}}}", _text);
        // Adding 0.0 turns a negative zero into a plain one, which would otherwise print as -0.
        // Eight digits hide binary noise, so 0.1+0.2 gives 0.3.
        return fmt::format("{:.8g}", result + 0.0);
    }

private:
    // At the end of the text this reads the string's terminating null, which matches nothing that
    // is asked for. The comparison after the `&&` is true; it is there to step forward.
    bool _take(char wanted) { return _text[_at] == wanted && ++_at > 0; }

    double _sum() {
        // In `5-2` the minus is left for _term, which answers -2, and adding that gives 3.
        double result = _product();
        while (_text[_at] == '+' || _text[_at] == '-') result += _product();  // the sign is read as part of the term
        return result;
    }

    double _product() {
        double result = _term();
        while (true) {
            if (_take('*'))
                result *= _term();
            else if (_take('/'))
                result /= _term();
            else
                return result;
        }
    }

    double _term() {
        if (_take('-')) return -_term();
        if (_take('+')) return _term();
        if (_take('(')) {
            const double inner = _sum();
            if (!_take(')')) _context.fail("a bracket is left open in {{{}}}", _text);
            return inner;
        }
        // `start` gets the old position while `_at` moves to the next operator or the end. A
        // missing operand, as in `2+`, leaves an empty name, which toNumber refuses.
        const size_t start = std::exchange(_at, std::min(_text.find_first_of("+-*/()", _at), _text.size()));
        const std::string name = _text.substr(start, _at - start);
        return _context.toNumber(_variables.contains(name) ? _variables.at(name) : name);
    }

    std::string _text;
    const Variables& _variables;
    const Statement& _context;
    size_t _at = 0;
};

// Templates are all learnt before anything is expanded, so one may be used above its definition.
// They share one set of names across files and levels of nesting, and a later one replaces an
// earlier one of the same name.
class Expander {
public:
    explicit Expander(Path root) : _root(std::move(root)) {}

    std::vector<Statement> read(const std::string& file) {
        // Counts the first file as included too, so files that include each other are each read
        // once.
        _included.insert(file);
        const auto lines = readLines(_root, file);
        _learn(lines);
        std::vector<Statement> statements;
        _expand(lines, {}, 0, statements);
        return statements;
    }

private:
    void _learn(const std::vector<Line>& lines) {
        for (const Line& line : lines) {
            const Statement head = tokenise(line.where, line.text);
            if (head.keyword() == "template") _templates[head.word(1)] = line;
            // Only the templates of an included file are taken; its other lines never reach the
            // result.
            if (head.keyword() == "include" && _included.insert(head.word(1)).second)
                _learn(readLines(_root, head.word(1)));
            _learn(line.children);
        }
    }

    void _expand(const std::vector<Line>& lines, const Variables& variables, int depth, std::vector<Statement>& out) {
        for (const Line& line : lines) {
            // Skipped before the braces are filled in, as a template's parameters have no values
            // until it is used.
            if (line.text.starts_with("template ") || line.text.starts_with("include ")) continue;
            Statement statement = tokenise(line.where, _substituted(line, variables));
            if (depth > MAX_DEPTH) statement.fail("a template uses itself");
            if (statement.keyword() == "for") {
                for (const Variables& round : _rounds(statement, variables))
                    _expand(line.children, round, depth + 1, out);
            } else if (statement.keyword() == "use") {
                _use(line, statement, variables, depth, out);
            } else {
                // The children go into the statement itself, whereas those of a loop or a template
                // join the list that the loop or use stands in.
                _expand(line.children, variables, depth + 1, statement.children);
                out.push_back(std::move(statement));
            }
        }
    }

    // `variables` is a copy, so the arguments end with this use. The body also sees whatever
    // variables were in force where it is used.
    void _use(const Line& line, const Statement& use, Variables variables, int depth, std::vector<Statement>& out) {
        if (!_templates.contains(use.word(1))) use.fail("there is no template '{}'", use.word(1));
        if (!line.children.empty() || !use.options.empty())
            use.fail("'use' takes only arguments; quote one that holds '='");
        const Line& body = _templates[use.word(1)];
        const Statement head = tokenise(body.where, body.text);
        // Both lines begin with a keyword and the template's name, so the words match by index
        // from 2 on: `template wheel x size` used as `use wheel 3 10` sets x to 3 and size to 10.
        if (head.words.size() != use.words.size())
            use.fail("'{}' takes {} arguments", use.word(1), head.words.size() - 2);
        for (size_t i = 2; i < head.words.size(); ++i) variables[head.words[i]] = use.words[i];
        _expand(body.children, variables, depth + 1, out);
    }

    // `for n in 1..3 8` makes four rounds, and `for x,y in 1,2 3,4` makes two that set both names.
    // Every round starts from its own copy of the outer variables.
    static std::vector<Variables> _rounds(const Statement& loop, const Variables& outer) {
        if (loop.word(2) != "in") loop.fail("write: for NAME in VALUES");
        const auto names = split(loop.word(1), ",");
        std::vector<Variables> rounds;
        for (size_t i = 3; i < loop.words.size(); ++i) {
            const std::string& item = loop.words[i];
            // A range includes both ends, and gives no rounds when it runs downwards. An item that
            // does not end in a digit is a plain value even if it holds two dots.
            if (const size_t dots = item.find(".."); dots != std::string::npos && std::isdigit(item.back())) {
                for (auto n = static_cast<int>(loop.toNumber(item.substr(0, dots)));
                     n <= loop.toNumber(item.substr(dots + 2)); ++n) {
                    rounds.emplace_back(outer)[names[0]] = std::to_string(n);
                }
                continue;
            }
            // With a single name the item stays whole, commas and all.
            const auto values = names.size() == 1 ? std::vector{item} : split(item, ",");
            if (values.size() != names.size()) loop.fail("'{}' should hold {} values", item, names.size());
            rounds.push_back(outer);
            for (size_t k = 0; k < names.size(); ++k) rounds.back()[names[k]] = values[k];
        }
        return rounds;
    }

    static std::string _substituted(const Line& line, const Variables& variables) {
        const Statement context{line.where};
        std::string text = line.text;
        // The last opening brace has no other inside it, so inner ones are worked out first: with
        // n at 2, `{size{n}}` becomes `{size2}`, which is then looked up.
        for (size_t open = text.rfind('{'); open != std::string::npos; open = text.rfind('{')) {
            const size_t close = text.find('}', open);
            if (close == std::string::npos || close == open + 1) context.fail("a brace is left open, or holds nothing");
            text.replace(open, close - open + 1,
                         Expression(text.substr(open + 1, close - open - 1), variables, context).value());
        }
        return text;
    }

    Path _root;
    std::set<std::string> _included;
    std::map<std::string, Line> _templates;
};

}  // namespace

const std::string& Statement::word(size_t index) const {
    if (index >= words.size()) fail("'{}' needs more arguments", keyword());
    return words[index];
}

// Starts at the third word, so a second word that happens to be spelt like a flag does not count
// as one.
bool Statement::flag(std::string_view name) const {
    return words.size() > 2 && std::find(words.begin() + 2, words.end(), name) != words.end();
}

std::string Statement::option(const std::string& name, const std::string& otherwise) const {
    return options.contains(name) ? options.at(name) : otherwise;
}

// Only a missing option gives the fallback; one that is there but is no number fails.
double Statement::number(const std::string& name, double otherwise) const {
    return options.contains(name) ? toNumber(options.at(name)) : otherwise;
}

std::vector<double> Statement::numbers(const std::string& name, size_t count) const {
    if (!options.contains(name)) return std::vector<double>(count);
    std::vector<double> values;
    for (const std::string& piece : split(options.at(name), ",")) values.push_back(toNumber(piece));
    if (values.size() != count) fail("{}= takes {} numbers", name, count);
    return values;
}

// strtod stops at the first character that it cannot use, so the end must be reached: `12px`
// fails. The last test refuses `inf`, `nan` and numbers too large for a double.
double Statement::toNumber(const std::string& text) const {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(value)) fail("'{}' is not a number", text);
    return value;
}

void Statement::allowOnly(std::string_view names) const {
    const auto allowed = split(names, " ");
    for (const auto& [name, value] : options) {
        if (std::ranges::count(allowed, name) == 0) fail("'{}' has no option {}=", keyword(), name);
    }
}

std::vector<Statement> readScript(const Path& root, const std::string& file) { return Expander(root).read(file); }

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    // Runs of separators count as one, so `,a,,b,` gives a and b. After the last piece `end` may
    // be npos; substr then takes the rest, and the next search finds nothing and ends the loop.
    for (size_t at = text.find_first_not_of(separators); at != std::string_view::npos;) {
        const size_t end = text.find_first_of(separators, at);
        pieces.emplace_back(text.substr(at, end - at));
        at = text.find_first_not_of(separators, end);
    }
    return pieces;
}

}  // namespace bake
