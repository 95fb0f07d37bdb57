#include "driver/driver.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "analyzer/code_analyzer.h"
#include "assembler/assembler.h"
#include "assembler/line_processor.h"
#include "assembler/output_files.h"
#include "assembler/platforms.h"
#include "common/asm_options.h"
#include "common/chip.h"
#include "common/descriptor_reader.h"
#include "common/file_identity.h"
#include "common/heap_policy.h"
#include "common/paths.h"
#include "common/version.h"
#include "diag/logger.h"
#include "diag/messages.h"
#include "diag/standard_output.h"
#include "diag/write_failure.h"
#include "driver/error_file.h"
#include "driver/option_parser.h"
#include "driver/output_guard.h"
#include "driver/pass_services.h"
#include "driver/run_descriptors.h"
#include "driver/run_lines.h"
#include "driver/staged_output.h"
#include "objfile/elf_writer.h"
#include "objfile/object_file.h"
#include "objfile/object_output.h"
#include "preprocessor/macro_processor.h"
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

// The outputs of one file. Whatever road leaves the file, an exception
// included, closes its streams and removes the temporaries that did not
// become outputs.
struct FileOutputs {
    OutputFiles& streams;
    // The file's object model: it knows whether writing the object failed.
    ObjectFile& objectModel;
    StagedOutput object;
    StagedOutput listing;
    StagedOutput dump;

    FileOutputs(OutputFiles& streams, ObjectFile& objectModel, const std::string& objectPath)
        : streams(streams),
          objectModel(objectModel),
          object(objectPath),
          listing(replaceExtension(objectPath, "log")),
          dump(replaceExtension(objectPath, "pp")) {}
    FileOutputs(const FileOutputs&) = delete;
    FileOutputs& operator=(const FileOutputs&) = delete;
    ~FileOutputs() { streams.close(); }
};

// Puts the file's outputs in place, or removes the object of a failed file.
// A failure to do so is an error of the file: the user must not be left
// believing a stale or missing output is the new one. The listing and the
// dump show what went wrong, so they stay whatever the file's outcome.
void finalizeOutput(FileOutputs& outputs) {
    Logger& logger = Logger::instance();
    outputs.listing.putInPlace();
    outputs.dump.putInPlace();
    StagedOutput& object = outputs.object;
    // A failed write has been reported; a partial object never replaces the
    // previous output, nor is the previous output removed for it.
    if (objectOutputFailed(outputs.objectModel)) {
        object.discard();
        return;
    }
    if (logger.errorCount() != 0 && !asmOptions().keepOutput) {
        object.discard();
        object.removeStale();
        return;
    }
    object.putInPlace();
}

// Closes the file's output streams. Data still buffered is written by the
// close: a close that fails is a failed write of that file.
void closeFileOutputs(FileOutputs& outputs) {
    Logger& logger = Logger::instance();
    OutputFiles& files = outputs.streams;
    StagedOutput& listing = outputs.listing;
    const bool objectOpen = files.object.is_open();
    const bool listingOpen = files.listing.is_open();
    files.close();
    if (objectOpen && files.object.fail() && !objectOutputFailed(outputs.objectModel)) {
        logger.log(Log::writeFailure(objectOutputPath(outputs.objectModel)));
        markObjectOutputFailed(outputs.objectModel);
    }
    if (listingOpen && files.listing.fail()) {
        logger.log(Log::writeFailure(listing.outputPath()));
        listing.markFailed();
    }
}

void accountFile(RunTotals& totals, const std::string& input, FileOutputs& outputs) {
    Logger& logger = Logger::instance();
    finalizeOutput(outputs);
    totals.errors += logger.errorCount();
    totals.warnings += logger.warningCount();
    printFileSummary(logger, input);
    logger.resetCounts();
}

// The folders of the include search, indexed as they are added (by "-i:"
// and by the inputs), so that each input's folder is looked for once among
// them all: a run of inputs in many folders costs in proportion to them.
struct IncludeFolderIndex {
    size_t indexed = 0;
    bool hasCurrentDirectory = false;
    std::unordered_set<std::string> folders;

    void catchUp() {
        for (; indexed < includePaths.size(); ++indexed) {
            const std::string& entry = includePaths[indexed];
            if (entry.empty() || entry == "." || entry == "./") hasCurrentDirectory = true;
            folders.insert(entry);
        }
    }
};

IncludeFolderIndex& includeFolderIndex() {
    static IncludeFolderIndex index;
    return index;
}

void extendIncludePaths(const std::string& input) {
    IncludeFolderIndex& index = includeFolderIndex();
    index.catchUp();
    if (!index.hasCurrentDirectory) includePaths.push_back("");
    // The search takes the first folder that holds the file: a folder met
    // again would only be searched again in vain, once per input of a run.
    std::string directory = directoryOf(input);
    if (!directory.empty() && index.folders.count(directory) == 0) includePaths.push_back(std::move(directory));
    index.catchUp();
}

enum class FileOutcome { Done, Aborted, EndRun, Failed };

// The descriptor of an input opened for reading, closed unless handed on.
struct OpenedInput {
    int descriptor = -1;
    OpenedInput() = default;
    OpenedInput(const OpenedInput&) = delete;
    OpenedInput& operator=(const OpenedInput&) = delete;
    ~OpenedInput() {
        if (descriptor >= 0) ::close(descriptor);
    }
    int release() { return std::exchange(descriptor, -1); }
};

struct FileContext {
    AsmPlatform* platform;
    // The run's analyzer tables; null with "-a".
    AnalyzerTables* analyzerTables;
    const std::string& input;
    const std::string& outputSwitchValue;
    RunTotals& totals;
};

// The analyzer's part of one file: an analyzer made for the file over the
// run's tables, so that nothing of another file can be in it, and gone
// with the file whichever way it ends.
class FileAnalysis {
public:
    FileAnalysis(const AsmOptions& options, AnalyzerTables* tables)
        : analyzer(tables == nullptr ? nullptr : std::make_unique<CodeAnalyzer>(*tables)) {
        if (analyzer != nullptr) analyzer->setFlags(CodeAnalyzer::flagsOf(options));
    }

    // Null with "-a".
    const std::unique_ptr<CodeAnalyzer> analyzer;
};

// One input file's assembly: everything that describes the file being
// assembled is made for it here and goes with it, so that nothing of one
// file can reach the next.
struct FileAssembly {
    FileAssembly(const std::string& input, AsmPlatform* platform, AnalyzerTables* analyzerTables)
        : analysis(asmOptions(), analyzerTables),
          source(input),
          services(object, analysis.analyzer.get(), platform),
          preprocessor(&source, &services),
          assembler(object, platform, preprocessor.symbols()),
          lineProcessor(&source, &assembler, platform, preprocessor.symbols()) {
        preprocessor.setSymbols(asmOptions().defines);
        assembler.listingStream = &streams.listing;
        assembler.analyzer = analysis.analyzer.get();
        lineProcessor.resetPass();
    }

    FileAnalysis analysis;
    ObjectFile object;
    OutputFiles streams;
    SourceFile source;
    PassServices services;
    PreprocessorHandle preprocessor;
    Zenthra2Assembler assembler;
    LineProcessor lineProcessor;
};

// The analyzer and the -Werror folding after an error-free or failed pass;
// returns false when the analyzer threw and the run must end.
bool analyzeAndFold(FileAnalysis& analysis, int32_t& asmErrors, int32_t& asmWarnings, int32_t& anErrors,
                    int32_t& anWarnings) {
    Logger& logger = Logger::instance();
    const AsmOptions& options = asmOptions();
    asmErrors = logger.errorCount();
    asmWarnings = logger.warningCount();
    anErrors = 0;
    anWarnings = 0;
    if (asmErrors == 0) {
        logger.resetCounts();
        if (analysis.analyzer != nullptr) {
            try {
                analysis.analyzer->runIfEnabled();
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

void finishCurrentSection(FileAssembly& file) {
    SectionRecord* section = file.object.currentSectionRecord();
    if (section != nullptr) file.assembler.finishFile(file.streams.listing, *section);
}

// A file that could not be read: no object for it.
FileOutcome endFileUnread(int32_t readResult, FileContext& context, FileOutputs& outputs, int32_t& runResult) {
    if (readResult == READ_INPUT_FAILED) {
        // An input that could not be read whole is no input: the run ends
        // here, as for a missing one, and the previous object stays.
        outputs.streams.close();
        runResult = 1;
        return FileOutcome::EndRun;
    }
    closeFileOutputs(outputs);
    accountFile(context.totals, context.input, outputs);
    return FileOutcome::Done;
}

void dumpPreprocessed(const SourceFile& source, StagedOutput& dump) {
    if (!dump.create(StagedOutput::Writer::Streaming)) {
        dump.reportNotCreated(dump.outputPath());
        return;
    }
    if (!dumpSourceLines(source, dump.writtenPath(), dump.outputPath())) dump.markFailed();
}

FileOutcome assembleOneFile(FileContext& context, int32_t& runResult) {
    Logger& logger = Logger::instance();
    const AsmOptions& options = asmOptions();
    const std::string& input = context.input;

    extendIncludePaths(input);

    auto file = std::make_unique<FileAssembly>(input, context.platform, context.analyzerTables);
    SourceFile& source = file->source;
    PreprocessorHandle& preprocessor = file->preprocessor;
    LineProcessor& lineProcessor = file->lineProcessor;

    FileOutputs outputs(file->streams, file->object, outputObjectPath(input, context.outputSwitchValue));

    // The input is opened once and read through that open: a FIFO or a
    // terminal would not give its bytes a second time.
    OpenedInput opened;
    if (input != "-") {
        opened.descriptor = openFileForReading(normalizeSeparators(input));
        if (opened.descriptor < 0) {
            logger.log(Log::MSG_ASM_ERR_FILE_CANNOT_BE_OPENED(input));
            runResult = 1;
            return FileOutcome::EndRun;
        }
    }
    if (options.debug) {
        if (outputs.listing.create(StagedOutput::Writer::Streaming))
            file->streams.listing.open(outputs.listing.writtenPath());
        if (!file->streams.listing.is_open()) {
            outputs.listing.reportNotCreated(outputs.listing.outputPath());
            runResult = 1;
            return FileOutcome::EndRun;
        }
    }
    file->services.addSourceFileEntry(stripDotSlash(directoryOf(input)), fileNameOf(input));
    // A temporary that cannot be made is named by the part of its name that
    // every run shares: the folder refuses new files, whatever the output.
    if (!outputs.object.create(StagedOutput::Writer::Seeking) ||
        openObjectOutput(file->object, outputs.object.writtenPath(), file->streams.object) != 0) {
        outputs.object.reportNotCreated(outputs.object.shownTemporary());
        file->streams.close();
        runResult = 1;
        return FileOutcome::EndRun;
    }
    // A write that fails later names the object the user asked for: the
    // temporary it went to is removed, and that output keeps what it held.
    showObjectOutputAs(file->object, outputs.object.outputPath());

    // The phases run one after another over the file's one list of
    // statements: the whole file is read, then preprocessed, then
    // assembled, so each phase's messages come out before the next one's.
    // A file that could not be read is reported before anything of it is
    // assembled.
    const int32_t readResult = readSourceFile(source, source.lines.end(), input, true, opened.release());
    if (readResult != READ_OK) return endFileUnread(readResult, context, outputs, runResult);
    preprocessor.run();
    if (options.dumpPreprocessed) dumpPreprocessed(source, outputs.dump);
    if (lineProcessor.run() == FileEnd::ABORTED) {
        if (!file->object.sections.empty()) finishCurrentSection(*file);
        writeObjectFile(file->object, file->streams.object, lineProcessor.lineRows, input, context.platform->elfMachine);
        closeFileOutputs(outputs);
        finalizeOutput(outputs);
        // The aborted file's own errors count too: a run that stopped on
        // errors must not exit with success.
        runResult = context.totals.errors + logger.errorCount();
        return FileOutcome::Aborted;
    }

    int32_t asmErrors, asmWarnings, anErrors, anWarnings;
    if (!analyzeAndFold(file->analysis, asmErrors, asmWarnings, anErrors, anWarnings)) {
        runResult = -1;
        return FileOutcome::Failed;
    }
    finishCurrentSection(*file);
    writeObjectFile(file->object, file->streams.object, lineProcessor.lineRows, input, context.platform->elfMachine);
    closeFileOutputs(outputs);
    if (isWerrorAsm(options)) {
        asmErrors += asmWarnings;
        asmWarnings = 0;
    }
    if (isWerrorAnalyzer(options)) {
        anErrors += anWarnings;
        anWarnings = 0;
    }
    logger.setCounts(asmErrors + anErrors + logger.errorCount(), asmWarnings + anWarnings + logger.warningCount());
    accountFile(context.totals, input, outputs);
    return FileOutcome::Done;
}

// A run starts from nothing an earlier run in the same process left: the
// options, the include folders, the files read, the count of macro
// expansions, the logger's counts and filters.
void startRun() {
    asmOptions() = AsmOptions{};
    includePaths.clear();
    includeFolderIndex() = IncludeFolderIndex{};
    filesReadThisRun().clear();
    macroExpansionCounter = 0;
    Logger::instance().startRun();
}

int32_t runChecked(int32_t argc, char** argv) {
    keepFreedMemoryForReuse();
    startRun();
    // Before the run opens a file of its own: an output may name one of
    // the descriptors it was started with.
    noteRunDescriptors();
    Logger& logger = Logger::instance();
    // Nothing is printed before the run knows whether its standard output
    // carries an output: a run refused on its command line too.
    logger.holdOutput();
    if (!parseCommandLine(argc, argv)) return 1;
    AsmOptions& options = asmOptions();
    if (options.showVersion) {
        logger.log(Log::MSG_ASM_RAW_CORVASM_VERSION(ASSEMBLER_VERSION, assemblerBuildId()));
        return 0;
    }
    if (options.chip.value == chipCV6322.value) options.noSlotAllPromo = true;

    const std::unique_ptr<AsmPlatform> platform = choosePlatform(options);
    if (!platform) {
        logger.log(Log::MSG_ASM_ERR_INVALID_CHIP_VERSION());
        return 1;
    }
    // Made for this run's chip and load delay; every file's analyzer reads them.
    const std::unique_ptr<AnalyzerTables> analyzerTables =
        options.analyzerDisabled ? nullptr : std::make_unique<AnalyzerTables>(options.chip, options.forceLoadDelay);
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
    // Each output is followed once before anything is assembled. A run
    // whose lines cannot be kept is refused before the error file is made:
    // it writes nothing.
    const RunOutputsSurvey outputs = surveyRunOutputs(options);
    if (!releaseRunLines(outputs)) return 1;
    if (!openRequestedErrorFile(options)) return 1;
    if (options.debug) logger.log(Log::MSG_ASM_INFO_DEBUG_ENABLED());
    if (outputs.refusal != 0) {
        reportOutputRefused(outputs.unwritable, outputs.refusal);
        return 1;
    }

    RunTotals totals;
    static const std::string noOutputSwitch;
    for (size_t i = 0; i < options.inputFiles.size(); ++i) {
        const std::string& outputSwitchValue = options.outputFiles.empty() ? noOutputSwitch : options.outputFiles[i];
        FileContext context{platform.get(), analyzerTables.get(), options.inputFiles[i], outputSwitchValue, totals};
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

// Lines the user asked for that never reached standard output (a full
// device, a closed pipe with SIGPIPE ignored) leave the run failed, said on
// standard error since standard output takes no more.
void printStandardOutputFailure(int reason) {
    const std::string line =
        Log::MSG_ASM_ERR_GENERAL_STRING(std::string("Cannot write the standard output: ") + std::strerror(reason))
            .fullText();
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

// Lines lost on standard error fail the run as well; nothing can say so.
int32_t reportStandardOutputFailure(int32_t status) {
    const int reason = standardOutputFailure();
    if (reason != 0) printStandardOutputFailure(reason);
    if (reason == 0 && !printedLinesLostElsewhere()) return status;
    return status == 0 ? 1 : status;
}

}  // namespace

int32_t runAssembler(int32_t argc, char** argv) {
    int32_t status;
    try {
        status = runChecked(argc, argv);
    } catch (const std::exception& failure) {
        Logger& logger = Logger::instance();
        logger.log(Log::MSG_ASM_ERR_GENERAL_STRING(failure.what()));
        status = -1;
    }
    // A run that ended before it knew where its lines go is refused the
    // same way, if they cannot be kept: they are printed with the reason on
    // standard error, and the error file is not written over that file.
    if (!releaseRunLines(asmOptions()) && status == 0) status = 1;
    return reportStandardOutputFailure(finishErrorFile(asmOptions(), status));
}

int32_t closeStandardOutput(int32_t status) {
    // A failure already reported is not reported again.
    const bool reported = standardOutputFailure() != 0;
    errno = 0;
    if (std::fclose(stdout) == 0 || reported) return status;
    printStandardOutputFailure(errno != 0 ? errno : EIO);
    return status == 0 ? 1 : status;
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
