// Conditional assembly: the ".if" family, ".elseif", ".else" and ".endif".
// Blocks are kept on a stack in the Preprocessor and walked by the main loop
// line by line, so nesting depth costs memory only, never call depth.

#include "preprocessor/conditional_block.h"

#include "common/expression.h"
#include "common/tokenizer.h"
#include "preprocessor/line_report.h"
#include "preprocessor/preprocessor.h"

bool isConditionalDirective(int32_t id) {
    switch (id) {
    case DIRECTIVE_ELSE:
    case DIRECTIVE_ELSEIF:
    case DIRECTIVE_ENDIF:
    case DIRECTIVE_IFNES:
    case DIRECTIVE_IF:
    case DIRECTIVE_IFDEF:
    case DIRECTIVE_IFC:
    case DIRECTIVE_IFEQ:
    case DIRECTIVE_IFEQS:
    case DIRECTIVE_IFGE:
    case DIRECTIVE_IFGT:
    case DIRECTIVE_IFLE:
    case DIRECTIVE_IFLT:
    case DIRECTIVE_IFNC:
    case DIRECTIVE_IFNDEF:
    case DIRECTIVE_IFNOTDEF:
    case DIRECTIVE_IFNE:
        return true;
    default:
        return false;
    }
}

// Expects a conditional directive, because the default case opens a block for whatever id is left.
// walkConditionalLine handles ".else", ".elseif" and ".endif" itself, so from there only openers
// arrive; the three unmatched cases need a caller with no block open.
AsmLinePos Preprocessor::handleConditional(ConditionalBlock& enclosing, AsmLinePos cursor) {
    switch (lookupLineDirectiveId(cursor->text.str())) {
    case DIRECTIVE_ELSE:
        checkElseSyntax(*cursor);
        reportAtLine<Log::MSG_ASM_ERR_NO_MATCH_ELSE>(*cursor);
        return eraseLine(cursor);
    case DIRECTIVE_ELSEIF:
        reportAtLine<Log::MSG_ASM_ERR_NO_MATCH_ELSEIF>(*cursor);
        return eraseLine(cursor);
    case DIRECTIVE_ENDIF:
        checkEndifSyntax(*cursor);
        reportAtLine<Log::MSG_ASM_ERR_TOO_MANY_ENDIF>(*cursor);
        return eraseLine(cursor);
    default:
        return beginConditionalBlock(enclosing, cursor);
    }
}

// Opens a block. Inside a branch that is not kept the condition is not
// computed at all (nothing evaluated, nothing reported).
AsmLinePos Preprocessor::beginConditionalBlock(ConditionalBlock& enclosing, AsmLinePos cursor) {
    ConditionalBlock block;
    block.openingFile = cursor->fileName;
    block.openingLine = cursor->line;
    if (enclosing.isActive()) {
        const DirectiveId id = lookupLineDirectiveId(cursor->text.str());
        bool condition = false;
        switch (id) {
        case DIRECTIVE_IFDEF:
            condition = ifdefCondition(*cursor, false);
            break;
        case DIRECTIVE_IFNDEF:
        case DIRECTIVE_IFNOTDEF:
            condition = ifdefCondition(*cursor, true);
            break;
        case DIRECTIVE_IFC:
        case DIRECTIVE_IFEQS:
            condition = ifcCondition(*cursor, false);
            break;
        case DIRECTIVE_IFNES:
        case DIRECTIVE_IFNC:
            condition = ifcCondition(*cursor, true);
            break;
        // The numeric forms (".if", ".ifne", ".ifeq", ".ifge" and so on) share one evaluator,
        // which picks the comparison from the id.
        default:
            condition = evaluateCondition(*cursor, id);
            break;
        }
        block.parentActive = true;
        block.current = condition;
        // A false condition leaves the block open to a later branch: after ".if 0" anyTaken is
        // false, so ".elseif 1" is selected and sets it, and a following ".else" is then skipped.
        block.anyTaken = condition;
    } else {
        // With parentActive false, isActive() stays false even when an ".else" later sets current,
        // so nothing in the nested block is kept.
        block.parentActive = false;
        block.current = false;
        block.anyTaken = false;
    }
    block.elseSeen = false;
    // `enclosing` may live in openBlocks: push only after its last use.
    openBlocks.push_back(std::move(block));
    return eraseLine(cursor);
}

// One line inside the innermost open block.
AsmLinePos Preprocessor::walkConditionalLine(AsmLinePos cursor) {
    // This reference dies once openBlocks is pushed to or popped, so the paths below that do
    // either return without touching it again.
    ConditionalBlock& block = openBlocks.back();
    const DirectiveId id = lookupLineDirectiveId(cursor->text.str());
    switch (id) {
    case DIRECTIVE_ELSE:
        checkElseSyntax(*cursor);
        if (!block.elseSeen) {
            block.current = !block.anyTaken;
            // Set even when this branch is not selected, so that an ".elseif" after the ".else" is
            // reported and then finds a branch already taken.
            block.anyTaken = true;
            block.elseSeen = true;
        } else {
            reportAtLine<Log::MSG_ASM_ERR_DUPLICATED_ELSE>(*cursor);
            block.current = false;
        }
        return eraseLine(cursor);
    case DIRECTIVE_ELSEIF:
        if (block.elseSeen) reportAtLine<Log::MSG_ASM_ERR_ELSEIF_AFTER_ELSE>(*cursor);
        // The condition is evaluated only if the surroundings are kept and no earlier branch was
        // taken; otherwise an error in its expression goes unreported.
        if (block.parentActive) {
            if (block.anyTaken) {
                block.current = false;
            } else {
                // Passing DIRECTIVE_IF selects the plain nonzero test. A failed evaluation counts
                // as false, so a later branch can still be chosen.
                block.current = evaluateCondition(*cursor, DIRECTIVE_IF);
                if (block.current) block.anyTaken = true;
            }
        }
        return eraseLine(cursor);
    case DIRECTIVE_ENDIF:
        checkEndifSyntax(*cursor);
        openBlocks.pop_back();
        return eraseLine(cursor);
    default:
        // Openers are stacked even inside a skipped branch; without that, the nested ".endif"
        // would close this block instead of its own.
        if (isConditionalDirective(id)) return handleConditional(block, cursor);
        if (block.isActive()) return processLine(cursor);
        return eraseLine(cursor);
    }
}

// Failed substitution or evaluation gives false for every id, so a broken ".ifeq" does not pass as
// zero.
bool Preprocessor::evaluateCondition(const AsmLine& line, DirectiveId id) {
    std::string operand = restAfterFirstWord(line.text.str());
    if (!substituteSymbols(operand, line)) return false;
    uint32_t bits = 0;
    if (evaluateExpression(operand, bits, line.fileName.str(), line.line) != 0) return false;
    // The 32-bit result is compared as signed: 0xFFFFFFFF becomes -1, which makes ".iflt" true and
    // ".ifge" false.
    const int32_t value = static_cast<int32_t>(bits);
    switch (id) {
    case DIRECTIVE_IFEQ:
        return value == 0;
    case DIRECTIVE_IFGE:
        return value >= 0;
    case DIRECTIVE_IFGT:
        return value > 0;
    case DIRECTIVE_IFLE:
        return value <= 0;
    case DIRECTIVE_IFLT:
        return value < 0;
    default:  // ".if", ".ifne", ".elseif"
        return value != 0;
    }
}

// A name is defined when it is a symbol (or built-in symbol), a macro or a
// register; directive words and mnemonics are not. After a syntax error the
// condition is false for the negated forms as well.
bool Preprocessor::ifdefCondition(const AsmLine& line, bool negate) {
    // The operand is not run through substituteSymbols, unlike in the other conditions, because
    // the name itself is what gets tested.
    const std::string operand = restAfterFirstWord(line.text.str());
    if (operand.empty() || operand.front() == '(') {
        if (negate) {
            reportAtLine<Log::MSG_ASM_ERR_INVALID_IFNDEF_SYNTAX>(line);
        } else {
            reportAtLine<Log::MSG_ASM_ERR_INVALID_IFDEF_SYNTAX>(line);
        }
        return false;
    }
    if (operand.front() >= '0' && operand.front() <= '9') {
        reportAtLine<Log::MSG_ASM_ERR_INVALID_SYMBOL>(line);
        return false;
    }
    const int32_t nameClass = classifyName(operand);
    const bool defined = nameClass == NAME_SYMBOL || nameClass == NAME_MACRO || nameClass == NAME_REGISTER;
    return negate ? !defined : defined;
}

// Two strings in double quotes, separated by a comma, compared byte for byte.
bool Preprocessor::ifcCondition(const AsmLine& line, bool negate) {
    // Both lambdas return false, so an error ends the function in one statement and skips the
    // negation at the end: a malformed ".ifnc" is false, not true.
    auto syntaxError = [&]() {
        if (negate) {
            reportAtLine<Log::MSG_ASM_ERR_INVALID_IFNC_SYNTAX>(line);
        } else {
            reportAtLine<Log::MSG_ASM_ERR_INVALID_IFC_SYNTAX>(line);
        }
        return false;
    };
    auto stringError = [&]() {
        reportAtLine<Log::MSG_ASM_ERR_INVALID_STRING>(line);
        return false;
    };

    std::string operand = restAfterFirstWord(line.text.str());
    if (!substituteSymbols(operand, line)) return false;
    if (operand.empty()) return syntaxError();

    const Tokenizer tokens(operand, QUOTED_ITEM_SEPARATOR);
    TokenIterator token = tokens.begin();
    if (token == tokens.end()) return syntaxError();
    if (!token.isQuoted()) return stringError();
    if (token.lastDelimiter() != ',') return syntaxError();
    // Copied out before the iterator moves on to the second string.
    const std::string first = token.token();

    ++token;
    if (token == tokens.end() || token.tokenView().empty()) return syntaxError();
    if (!token.isQuoted()) return stringError();
    const std::string second = token.token();

    ++token;
    // A third item is refused, so exactly two strings reach the comparison.
    if (token != tokens.end()) return syntaxError();

    const bool equal = first == second;
    return negate ? !equal : equal;
}

// The callers above ignore the result: a stray operand is reported, yet the ".else" still takes
// effect.
bool Preprocessor::checkElseSyntax(const AsmLine& line) {
    if (!operandsForbidden(DIRECTIVE_ELSE, restAfterFirstWordView(line.text.str()))) return true;
    reportAtLine<Log::MSG_ASM_ERR_INVALID_ELSE_SYNTAX>(line);
    return false;
}

// As with ".else", the result only tells whether a report was made; walkConditionalLine closes the
// block either way.
bool Preprocessor::checkEndifSyntax(const AsmLine& line) {
    if (!operandsForbidden(DIRECTIVE_ENDIF, restAfterFirstWordView(line.text.str()))) return true;
    reportAtLine<Log::MSG_ASM_ERR_INVALID_ENDIF_SYNTAX>(line);
    return false;
}

// Each block still open at the end of the list reports the pair, the
// innermost first.
void Preprocessor::reportUnterminatedBlocks() {
    // The pop comes last because block refers to the top entry, and it is also what ends the loop,
    // leaving the stack empty.
    while (!openBlocks.empty()) {
        const ConditionalBlock& block = openBlocks.back();
        log->log(Log::MSG_ASM_ERR_EOF_INSIDE_CONDITIONAL(source->fileName));
        log->log(Log::MSG_ASM_ERR_UNTERMINATED_CONDITIONAL(block.openingFile.str(), block.openingLine));
        openBlocks.pop_back();
    }
}
