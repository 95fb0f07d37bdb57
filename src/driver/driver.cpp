#include "driver/driver.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <vector>

#include "analyzer/code_analyzer.h"
#include "assembler/assembler.h"
#include "assembler/line_processor.h"
#include "assembler/output_files.h"
#include "assembler/platforms.h"
#include "common/chip.h"
#include "common/paths.h"
#include "common/version.h"
#include "diag/logger.h"
#include "diag/messages.h"
#include "driver/asm_options.h"
#include "driver/option_parser.h"
#include "driver/output_guard.h"
#include "driver/pass_services.h"
#include "objfile/elf_writer.h"
#include "objfile/object_file.h"
#include "objfile/object_output.h"
#include "preprocessor/preprocessor.h"
#include "preprocessor/source_file.h"

namespace {


struct RunTotals {
    int32_t errors = 0;
    int32_t warnings = 0;
};

bool isWerrorAsm(const AsmOptions& options) { return options.werror.at(WERROR_ASSEMBLER); }
bool isWerrorAnalyzer(const AsmOptions& options) { return options.werror.at(WERROR_ANALYZER); }

// The platform of the chip keyword, or nullptr when the chip or its core
// variant matches none.
std::unique_ptr<AsmPlatform> choosePlatform(const AsmOptions& options) {
    const ChipDescriptor& chip = options.chip;
    if (chip.matches(chipCV6322) || chip.matches(chipCV6x9x)) {
        if (options.chipVariant != chipVariantClassic) return nullptr;
        return std::make_unique<Zenthra2Platform>(options.forceDelaySlots);
    }
    if (chip.matches(chipCV6x1x)) {
        if (options.chipVariant != chipVariantClassic) return nullptr;
        return std::make_unique<CV6312Platform>(options.forceDelaySlots);
    }
    if (chip.matches(chipCV6x5x)) {
        if (options.chipVariant == chipVariantClassic) return std::make_unique<CV6x5xPlatform>(options.forceDelaySlots);
        if (options.chipVariant == chipVariantNN) return std::make_unique<CV6x5x_NNPlatform>(options.forceDelaySlots);
    }
    return nullptr;
}

void printFileSummary(Logger& logger, const std::string& input) {
    const uint32_t errors = static_cast<uint32_t>(logger.errorCount());
    const uint32_t warnings = static_cast<uint32_t>(logger.warningCount());
    if (errors != 0) {
        logger.log(Log::MSG_ASM_INFO_FILE_ASSEMBLED_WITH(input, errors, warnings));
    } else if (warnings != 0) {
        logger.log(Log::MSG_ASM_INFO_FILE_ASSEMBLED_WITH_WARNINGS_ONLY(input, warnings));
    } else if (asmOptions().verbose) {
        logger.log(Log::MSG_ASM_INFO_ASSEMBLY_SUCCESSFUL());
    }
}

// The reason of the last failed system call, as a suffix of a message.
std::string failureReason(int errorNumber) {
    if (errorNumber == 0) return "";
    return std::string(": ") + std::strerror(errorNumber);
}

// Removes the output of a failed file so that no stale object is taken for
// the new one. A directory in its place is the user's, not an object: it is
// never removed, and saying so is an error of the file.
void removeFailedOutput(const std::string& outputPath) {
    Logger& logger = Logger::instance();
    std::error_code failure;
    const std::filesystem::file_status status = std::filesystem::symlink_status(outputPath, failure);
    if (status.type() == std::filesystem::file_type::not_found) return;
    if (status.type() == std::filesystem::file_type::directory) {
        logger.log(Log::MSG_ASM_ERR_GENERAL_STRING("Cannot remove the <" + outputPath + "> file" +
                                                   failureReason(EISDIR)));
        return;
    }
    std::filesystem::remove(outputPath, failure);
    if (failure) {
        logger.log(Log::MSG_ASM_ERR_GENERAL_STRING("Cannot remove the <" + outputPath + "> file: " +
                                                   failure.message()));
    }
}

// Puts the temporary object in place of the output, or removes the output of
// a failed file. A failure to do so is an error of the file: the user must not
// be left believing a stale or missing object is the new one.
void finalizeOutput(const std::string& temporaryPath, const std::string& outputPath) {
    Logger& logger = Logger::instance();
    if (logger.errorCount() != 0 && !asmOptions().keepOutput) {
        removeFailedOutput(outputPath);
        return;
    }
    // A failed write has been reported; a partial object never replaces the
    // previous output.
    if (objectOutputFailed()) return;
    errno = 0;
    if (!commitObjectOutput(temporaryPath, outputPath)) {
        const int reason = errno;
        logger.log(Log::MSG_ASM_ERR_GENERAL_STRING("Cannot replace the <" + outputPath + "> file by <" +
                                                   temporaryPath + ">" + failureReason(reason)));
    }
}

void accountFile(RunTotals& totals, const std::string& input, const std::string& temporaryPath,
                 const std::string& outputPath) {
    Logger& logger = Logger::instance();
    finalizeOutput(temporaryPath, outputPath);
    totals.errors += logger.errorCount();
    totals.warnings += logger.warningCount();
    printFileSummary(logger, input);
    logger.resetCounts();
}

void extendIncludePaths(const std::string& input) {
    bool hasCurrentDirectory = false;
    for (const std::string& entry : includePaths) {
        if (entry.empty() || entry == "." || entry == "./") hasCurrentDirectory = true;
    }
    if (!hasCurrentDirectory) includePaths.push_back("");
    std::string directory = directoryOf(input);
    if (!directory.empty()) includePaths.push_back(directory);
}

enum class FileOutcome { Done, Aborted, EndRun, Failed };

struct FileContext {
    AsmPlatform* platform;
    const std::string& input;
    const std::string& outputSwitchValue;
    RunTotals& totals;
};

// The analyzer and the -Werror folding after an error-free or failed pass;
// returns false when the analyzer threw and the run must end.
bool analyzeAndFold(int32_t& asmErrors, int32_t& asmWarnings, int32_t& anErrors, int32_t& anWarnings) {
    Logger& logger = Logger::instance();
    const AsmOptions& options = asmOptions();
    asmErrors = logger.errorCount();
    asmWarnings = logger.warningCount();
    anErrors = 0;
    anWarnings = 0;
    if (asmErrors == 0) {
        logger.resetCounts();
        if (!options.analyzerDisabled) {
            try {
                CodeAnalyzer::instance().runIfEnabled();
            } catch (const std::exception& failure) {
                logger.log(Log::MSG_ASM_ERR_ANALYZER_ERROR(failure.what()));
                return false;
            }
        }
        anErrors = logger.errorCount();
        anWarnings = logger.warningCount();
        if ((isWerrorAsm(options) || isWerrorAnalyzer(options)) && asmWarnings + anWarnings != 0) {
            logger.log(Log::MSG_ASM_INFO_TREAT_WARNINGS_AS_ERRORS());
        }
    }
    logger.resetCounts();
    return true;
}

void finishCurrentSection(Assembler& assembler) {
    SectionRecord* section = objectFile().currentSectionRecord();
    if (section != nullptr) assembler.finishFile(outputFiles().listing, *section);
}

FileOutcome assembleOneFile(FileContext& context, int32_t& runResult) {
    Logger& logger = Logger::instance();
    const AsmOptions& options = asmOptions();
    const std::string& input = context.input;

    extendIncludePaths(input);
    if (!options.analyzerDisabled) CodeAnalyzer::instance().resetForNextFile();

    SourceFile source(input);
    PassServices services(context.platform);
    PreprocessorHandle preprocessor(&source, &services);
    preprocessor.setSymbols(options.defines);
    auto assembler = std::make_unique<Zenthra2Assembler>(context.platform, preprocessor.symbols());
    LineProcessor lineProcessor(&source, assembler.get(), context.platform, preprocessor.symbols());
    lineProcessor.resetPass();

    const std::string outputPath = outputObjectPath(input, context.outputSwitchValue);
    const std::string temporaryPath = temporaryObjectPath(outputPath);

    if (input != "-" && !fileExists(normalizeSeparators(input))) {
        logger.log(Log::MSG_ASM_ERR_FILE_CANNOT_BE_OPENED(input));
        runResult = 1;
        return FileOutcome::EndRun;
    }
    if (options.debug) {
        const std::string listingPath = replaceExtension(outputPath, "log");
        if (!outputFiles().listing.is_open()) outputFiles().listing.open(listingPath);
        if (!outputFiles().listing.is_open()) {
            logger.log(Log::MSG_ASM_ERR_FILE_CANNOT_CREATE(listingPath));
            runResult = 1;
            return FileOutcome::EndRun;
        }
    }
    services.addSourceFileEntry(stripDotSlash(directoryOf(input)), fileNameOf(input));
    if (openObjectOutput(temporaryPath, outputFiles().object) != 0) {
        logger.log(Log::MSG_ASM_ERR_FILE_CANNOT_CREATE(temporaryPath));
        runResult = 1;
        return FileOutcome::EndRun;
    }

    if (readSourceFile(source, source.lines.end(), input, true) != READ_OK) {
        outputFiles().close();
        resetObjectState();
        accountFile(context.totals, input, temporaryPath, outputPath);
        return FileOutcome::Done;
    }
    preprocessor.run();
    if (options.dumpPreprocessed) dumpSourceLines(source, replaceExtension(outputPath, "pp"));

    if (lineProcessor.run() == 1) {
        if (!objectFile().sections.empty()) finishCurrentSection(*assembler);
        writeObjectFile(outputFiles().object, lineProcessor.lineRows, input, context.platform->elfMachine);
        outputFiles().close();
        finalizeOutput(temporaryPath, outputPath);
        // The aborted file's own errors count too: a run that stopped on
        // errors must not exit with success.
        runResult = context.totals.errors + logger.errorCount();
        return FileOutcome::Aborted;
    }

    int32_t asmErrors, asmWarnings, anErrors, anWarnings;
    if (!analyzeAndFold(asmErrors, asmWarnings, anErrors, anWarnings)) {
        runResult = -1;
        return FileOutcome::Failed;
    }
    finishCurrentSection(*assembler);
    writeObjectFile(outputFiles().object, lineProcessor.lineRows, input, context.platform->elfMachine);
    outputFiles().close();
    resetObjectState();
    if (isWerrorAsm(options)) {
        asmErrors += asmWarnings;
        asmWarnings = 0;
    }
    if (isWerrorAnalyzer(options)) {
        anErrors += anWarnings;
        anWarnings = 0;
    }
    logger.setCounts(asmErrors + anErrors + logger.errorCount(), asmWarnings + anWarnings + logger.warningCount());
    accountFile(context.totals, input, temporaryPath, outputPath);
    return FileOutcome::Done;
}

int32_t runChecked(int32_t argc, char** argv) {
    Logger& logger = Logger::instance();
    if (!parseCommandLine(argc, argv)) return 1;
    AsmOptions& options = asmOptions();
    if (options.showVersion) {
        logger.log(Log::MSG_ASM_RAW_CORVASM_VERSION(ASSEMBLER_VERSION, assemblerBuildId()));
        return 0;
    }
    if (options.chip.value == chipCV6322.value) options.noSlotAllPromo = true;

    std::unique_ptr<AsmPlatform> platform = choosePlatform(options);
    if (!platform) {
        logger.log(Log::MSG_ASM_ERR_INVALID_CHIP_VERSION());
        return 1;
    }
    if (options.arm) platform->elfMachine = 40;

    if (options.inputFiles.empty()) {
        logger.log(Log::MSG_ASM_ERR_NO_FILE_TO_ASSEMBLE());
        return 1;
    }
    if (!options.outputFiles.empty() && options.outputFiles.size() != options.inputFiles.size()) {
        logger.log(Log::MSG_ASM_ERR_SWITCH_O());
        return 1;
    }
    if (!checkOutputsSpareInputs(options)) return 1;
    if (options.debug) logger.log(Log::MSG_ASM_INFO_DEBUG_ENABLED());

    RunTotals totals;
    static const std::string noOutputSwitch;
    for (size_t i = 0; i < options.inputFiles.size(); ++i) {
        const std::string& outputSwitchValue = options.outputFiles.empty() ? noOutputSwitch : options.outputFiles[i];
        FileContext context{platform.get(), options.inputFiles[i], outputSwitchValue, totals};
        int32_t runResult = 0;
        FileOutcome outcome = assembleOneFile(context, runResult);
        if (outcome != FileOutcome::Done) return runResult;
    }

    if (options.inputFiles.size() > 1) {
        const uint32_t fileCount = static_cast<uint32_t>(options.inputFiles.size());
        if (totals.errors != 0 || totals.warnings != 0) {
            logger.log(Log::MSG_ASM_INFO_ASSEMBLED_FILES_WITH_ERRORS(fileCount, static_cast<uint32_t>(totals.errors),
                                                                     static_cast<uint32_t>(totals.warnings)));
        } else if (options.verbose) {
            logger.log(Log::MSG_ASM_INFO_ASSEMBLED_FILES_SUCCESSFULLY(fileCount));
        }
    }
    return totals.errors;
}

}  // namespace

int32_t runAssembler(int32_t argc, char** argv) {
    try {
        return runChecked(argc, argv);
    } catch (const std::exception& failure) {
        Logger::instance().log(Log::MSG_ASM_ERR_GENERAL_STRING(failure.what()));
        return -1;
    }
}

int exitStatusOf(int32_t runResult) {
    if (runResult > 255) return 255;
    return runResult;
}

bool namesOutputFile(const std::string& value) {
    const size_t separator = value.find_last_of("/\\");
    if (separator != std::string::npos) return separator + 1 != value.size();
    return value.find('.') != std::string::npos;
}

std::string outputObjectPath(const std::string& input, const std::string& outputSwitchValue) {
    if (asmOptions().outputFiles.empty()) return replaceExtension(input, "o");
    if (namesOutputFile(outputSwitchValue)) return outputSwitchValue;
    return replaceExtension(joinPath(outputSwitchValue, fileNameOf(input)), "o");
}

// Whether anything at all (a file, a folder, even a dangling link) has the
// name: the temporary object must never be written through or onto it.
// Something stands at the path: a file, a folder or a link, dangling or not.
// A name the file system cannot even look up (too long, say) is not taken:
// creating the object under it fails and is reported, instead of every
// further candidate failing the same way without end.
static bool nameIsTaken(const std::string& path) {
    std::error_code failure;
    const std::filesystem::file_type type = std::filesystem::symlink_status(path, failure).type();
    return type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::none;
}

std::string temporaryObjectPath(const std::string& outputPath) {
    std::string candidate = replaceExtension(outputPath, "o_tmp");
    for (uint32_t n = 0; nameIsTaken(candidate); ++n) {
        candidate = replaceExtension(candidate, "o_tmp" + std::to_string(n));
    }
    return candidate;
}
