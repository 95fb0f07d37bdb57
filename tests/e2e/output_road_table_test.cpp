// The road of an output (the object, the listing, the dump, the error
// file), over every kind of name it may be given, what the name leads to,
// and the state the run was started with that descriptor in: the run's
// status, where its lines went, where the output's bytes went and what is
// left in the folder. The descriptors are set up for each run by the test
// itself (standard output and error among them, as a shell's `>` and `2>`
// would), the names into /proc and /dev are the test's own links in its own
// folder, and nothing but the null device is written outside it. Each row
// is a test of its own, so that the suite's shards share them out.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/case_names.h"
#include "support/in_process_run.h"
#include "support/run_binary.h"
#include "support/sample_sources.h"

extern char** environ;

namespace output_road_table {

// The output of the run that takes the row's name: the object ("-o:"), the
// listing ("-debug") or the dump ("-pp") named after the object, or the
// error file ("-err:").
enum class Kind { OBJECT, LISTING, DUMP, ERROR_FILE };
// The source assembled: quiet (x.s), printing a warning and a .print line
// (w.s), or those and an error (e.s).
enum class Source { QUIET, LINES, FAILING };
// What the name, or the descriptor it names, leads to.
enum class Receiver { ABSENT, REGULAR, PIPE, FIFO, SOCKET, NULL_DEVICE };
// How the run was started with the descriptors that receive it.
enum class Access { NONE, WRITING, APPENDING, READ_WRITE, READING, CLOSED };
// What a file or a stream holds afterwards: the named output, the object
// a listing or dump is named after, the file's old bytes, the lines the run
// prints, the one line of a run refused since its lines could not be kept.
enum class Holds {
    OUTPUT,
    OBJECT,
    OLD,
    OLD_THEN_OUTPUT,
    OUTPUT_OVER_OLD,
    LINES_THEN_OUTPUT,
    OLD_THEN_LINES_THEN_OUTPUT,
    REFUSAL,
    OLD_THEN_REFUSAL,
    NOTHING
};

struct RoadCase {
    const char* label;
    Kind kind;
    std::string name;  // the output's name
    Source source;
    // "cap" named as the output ("cap.o", "cap.log", "cap.pp", "cap.err"),
    // "f.o", "s.o", a pipe, a socket pair or the null device.
    Receiver receiver;
    // The descriptors given the receiver, all one open file; none: the name
    // itself leads to it. 1 and 2 are the run's standard output and error.
    std::vector<int> descriptors;
    Access access;
    int status;
    // The run's lines as they reached the standard output and standard
    // error the run was started with, when those were not the receiver.
    std::string output;
    std::string errors;
    // What the receiver of a pipe, FIFO or socket got.
    Holds streamed;
    // Files of the folder and what they hold; every other name made by the
    // test stays as it was made (a link stays a link).
    std::map<std::string, Holds> files;
};

const std::string OLD(2000, 'H');

// The names every folder is given: links to the descriptor folder, to one of
// its entries, to a file, to nothing, and into the device and process file
// systems.
const std::map<std::string, std::string> LINKS = {
    {"fd", "/proc/self/fd"},  {"l0.o", "/proc/self/fd/0"}, {"l1.o", "/proc/self/fd/1"},
    {"l2.o", "/proc/self/fd/2"}, {"l3.o", "/proc/self/fd/3"}, {"l87.o", "/proc/self/fd/87"}, {"lcap.o", "cap.o"},
    {"dang.o", "missing.o"},  {"nul.o", "/dev/null"},     {"proc", "/proc/self"},
    {"d3.log", "/proc/self/fd/3"}, {"d3.pp", "/proc/self/fd/3"}, {"d1.log", "/proc/self/fd/1"},
    {"d1.pp", "/proc/self/fd/1"},
};

const std::map<Source, std::pair<std::string, std::string>> SOURCES = {
    {Source::QUIET, {"x.s", GOOD_SOURCE}},
    {Source::LINES, {"w.s", ".code\n.linkonce same_size\nIAU.ADD I1, I2, I3\n.print \"hello\"\n"}},
    {Source::FAILING, {"e.s", ".code\n.linkonce same_size\nIAU.ADD I1, I2, I3\n.print \"hello\"\n.err \"bad\"\n"}},
};

// What w.s and e.s print, in order.
const std::string W_LINES = assemblerWarningLine("w.s") + "hello \n" +
                            "corvAsm: INFO: File <w.s> assembled successfully with 1 warning(s)\n";
const std::string DEBUG_ENABLED = "corvAsm: INFO: Debug enabled\n";
const std::string E_LINES = assemblerWarningLine("e.s") + "hello \n" + userErrorLine("e.s", 5) +
                            "corvAsm: INFO: File <e.s> assembled with 1 error(s), 1 warning(s)\n";

std::string extensionOf(Kind kind) {
    switch (kind) {
        case Kind::OBJECT: break;
        case Kind::LISTING: return ".log";
        case Kind::DUMP: return ".pp";
        case Kind::ERROR_FILE: return ".err";
    }
    return ".o";
}

// The command line that gives the output of this kind the name.
std::vector<std::string> argumentsFor(Kind kind, const std::string& name, Source source) {
    const std::string& input = SOURCES.at(source).first;
    const std::string namedAfter = "-o:" + name.substr(0, name.rfind('.')) + ".o";
    switch (kind) {
        case Kind::OBJECT: break;
        case Kind::LISTING: return {"-debug", namedAfter, input};
        case Kind::DUMP: return {"-pp", namedAfter, input};
        case Kind::ERROR_FILE: return {"-err:" + name, input};
    }
    return {"-o:" + name, input};
}

std::string refusedAs(const std::string& name, const std::string& reason) {
    return "corvAsm: ERROR: Cannot write the <" + name + "> file: " + reason + "\n";
}

// What each source prints under plain names, in order.
std::string printedBy(Source source) {
    switch (source) {
        case Source::QUIET: break;
        case Source::LINES: return W_LINES;
        case Source::FAILING: return E_LINES;
    }
    return "";
}

// The bytes an output and the object it goes with get under plain names,
// and the lines that run prints.
struct Made {
    std::string output;
    std::string object;
    std::string lines;
};

// Made once for each kind and source a process's rows need, by the driver
// run in the process: what plain names give is the same on any road to
// them, and costs no process of its own.
const Made& madeUnderPlainNames(Kind kind, Source source) {
    static std::map<std::pair<Kind, Source>, Made> made;
    const auto found = made.find({kind, source});
    if (found != made.end()) return found->second;
    TempFolder plain;
    for (const auto& entry : SOURCES) plain.write(entry.second.first, entry.second.second);
    const std::string name = "plain" + extensionOf(kind);
    runInProcessIn(plain.path(), argumentsFor(kind, name, source));
    // The error file is named apart from the object, which is named after
    // its input.
    const std::string& input = SOURCES.at(source).first;
    const std::string object =
        plain.read(kind == Kind::ERROR_FILE ? input.substr(0, input.rfind('.')) + ".o" : "plain.o");
    return made[{kind, source}] = {plain.read(name), object, printedBy(source)};
}

// The line of a run refused since standard output and standard error are
// both the output's file: it is all that file or stream holds.
std::string refusalIn(const std::string& name) {
    return "corvAsm: ERROR: Standard output and standard error are <" + name +
           ">, an output of this run: the run's messages would be lost in it\n";
}

std::string holding(Holds holds, const Made& made, const std::string& name) {
    switch (holds) {
        case Holds::REFUSAL: return refusalIn(name);
        case Holds::OLD_THEN_REFUSAL: return OLD + refusalIn(name);
        case Holds::OUTPUT: return made.output;
        case Holds::OBJECT: return made.object;
        case Holds::OLD: return OLD;
        case Holds::OLD_THEN_OUTPUT: return OLD + made.output;
        case Holds::OUTPUT_OVER_OLD: return made.output + OLD.substr(made.output.size());
        case Holds::LINES_THEN_OUTPUT: return made.lines + made.output;
        case Holds::OLD_THEN_LINES_THEN_OUTPUT: return OLD + made.lines + made.output;
        case Holds::NOTHING: break;
    }
    return "";
}

std::string readAll(int descriptor) {
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count <= 0) return bytes;
        bytes.append(buffer, static_cast<size_t>(count));
    }
}

// Leaves a socket's name in the folder, with no one listening on it.
void makeSocketNode(const std::filesystem::path& path) {
    const int made = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(made, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, path.c_str());
    ASSERT_EQ(::bind(made, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(made);
}

struct Ended {
    int status = -1;
    std::string output;
    std::string errors;
    std::string streamed;
};

// Runs the program in the folder with the row's descriptors set up: a file
// opened as the row says, the write end of a pipe, FIFO or socket, the null
// device, or none. Every other descriptor past standard error is closed.
// Spawned, not forked: the test process is not copied for each run.
Ended runRow(const RoadCase& row, const TempFolder& folder, const TempFolder& captures) {
    int streamEnds[2] = {-1, -1};
    int given = -1;
    int reader = -1;
    const bool named = !row.descriptors.empty();
    const std::string cap = (folder / ("cap" + extensionOf(row.kind))).string();
    switch (row.receiver) {
        case Receiver::REGULAR: {
            int flags = O_RDONLY;
            if (row.access == Access::WRITING) flags = O_WRONLY | O_TRUNC;
            if (row.access == Access::APPENDING) flags = O_WRONLY | O_APPEND;
            if (row.access == Access::READ_WRITE) flags = O_RDWR;
            if (named && row.access != Access::CLOSED) given = ::open(cap.c_str(), flags | O_CLOEXEC);
            break;
        }
        case Receiver::PIPE:
            if (::pipe2(streamEnds, O_CLOEXEC) == 0) {
                reader = streamEnds[0];
                given = streamEnds[1];
            }
            break;
        case Receiver::SOCKET:
            if (named && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, streamEnds) == 0) {
                reader = streamEnds[0];
                given = streamEnds[1];
            }
            break;
        case Receiver::FIFO:
            reader = ::open((folder / "f.o").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (named) given = ::open((folder / "f.o").c_str(), O_WRONLY | O_CLOEXEC);
            break;
        case Receiver::NULL_DEVICE:
            if (named) given = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
            break;
        case Receiver::ABSENT: break;
    }
    const std::string output = (captures / "stdout").string();
    const std::string errors = (captures / "stderr").string();
    std::vector<std::string> words{CORVASM_BINARY};
    for (std::string& word : argumentsFor(row.kind, row.name, row.source)) words.push_back(std::move(word));
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // The row's file is parked past every descriptor a row names, and past
    // standard error, until it is given those.
    constexpr int PARKED = 10;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (given >= 0) posix_spawn_file_actions_adddup2(&actions, given, PARKED);
    for (int descriptor = 3; descriptor < PARKED; ++descriptor) posix_spawn_file_actions_addclose(&actions, descriptor);
    posix_spawn_file_actions_addclosefrom_np(&actions, PARKED + 1);
    for (const int descriptor : row.descriptors) {
        if (row.access == Access::CLOSED) posix_spawn_file_actions_addclose(&actions, descriptor);
        else posix_spawn_file_actions_adddup2(&actions, PARKED, descriptor);
    }
    posix_spawn_file_actions_addclose(&actions, PARKED);
    posix_spawn_file_actions_addchdir_np(&actions, folder.path().c_str());
    pid_t child = -1;
    const int spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (given >= 0) ::close(given);
    Ended ended;
    if (spawned != 0) {
        ADD_FAILURE() << row.label << ": not started: " << std::strerror(spawned);
        if (reader >= 0) ::close(reader);
        return ended;
    }
    int raw = 0;
    ::waitpid(child, &raw, 0);
    ended.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    ended.output = readWholeFile(output);
    ended.errors = readWholeFile(errors);
    if (reader >= 0) {
        ended.streamed = readAll(reader);
        ::close(reader);
    }
    return ended;
}

const std::vector<RoadCase>& roadCases() {
    const std::string BAD_DESCRIPTOR = "Bad file descriptor";
    using enum Kind;
    using enum Source;
    static const std::vector<RoadCase> cases = {
        // Plain names: a file is replaced, whatever descriptor holds it.
        {"plain, absent", OBJECT, "new.o", QUIET, Receiver::ABSENT, {}, Access::NONE, 0, "", "", Holds::NOTHING,
         {{"new.o", Holds::OUTPUT}}},
        {"plain file", OBJECT, "cap.o", QUIET, Receiver::REGULAR, {}, Access::NONE, 0, "", "", Holds::NOTHING,
         {{"cap.o", Holds::OUTPUT}}},
        {"plain file held for appending", OBJECT, "cap.o", QUIET, Receiver::REGULAR, {3}, Access::APPENDING, 0, "",
         "", Holds::NOTHING, {{"cap.o", Holds::OUTPUT}}},
        {"plain file held for reading and writing", OBJECT, "cap.o", QUIET, Receiver::REGULAR, {3},
         Access::READ_WRITE, 0, "", "", Holds::NOTHING, {{"cap.o", Holds::OUTPUT}}},
        {"plain file held for reading", OBJECT, "cap.o", QUIET, Receiver::REGULAR, {0}, Access::READING, 0, "", "",
         Holds::NOTHING, {{"cap.o", Holds::OUTPUT}}},
        {"plain file that is standard output", OBJECT, "cap.o", QUIET, Receiver::REGULAR, {1}, Access::WRITING, 0,
         "", "", Holds::NOTHING, {{"cap.o", Holds::OUTPUT}}},
        {"plain FIFO", OBJECT, "f.o", QUIET, Receiver::FIFO, {}, Access::NONE, 0, "", "", Holds::OUTPUT, {}},
        {"plain socket", OBJECT, "s.o", QUIET, Receiver::SOCKET, {}, Access::NONE, 1,
         refusedAs("s.o", "No such device or address"), "", Holds::NOTHING, {}},
        // Links that lead to a name: the link is replaced, as any file is.
        {"link to a file", OBJECT, "lcap.o", QUIET, Receiver::REGULAR, {}, Access::NONE, 0, "", "", Holds::NOTHING,
         {{"cap.o", Holds::OLD}, {"lcap.o", Holds::OUTPUT}}},
        {"dangling link", OBJECT, "dang.o", QUIET, Receiver::ABSENT, {}, Access::NONE, 0, "", "", Holds::NOTHING,
         {{"dang.o", Holds::OUTPUT}}},
        // Names through the descriptor folder: written through the
        // descriptor where it stands, when it is open for writing.
        {"descriptor, writing", OBJECT, "fd/3", QUIET, Receiver::REGULAR, {3}, Access::WRITING, 0, "", "",
         Holds::NOTHING, {{"cap.o", Holds::OUTPUT}}},
        {"descriptor, appending", OBJECT, "fd/3", QUIET, Receiver::REGULAR, {3}, Access::APPENDING, 0, "", "",
         Holds::NOTHING, {{"cap.o", Holds::OLD_THEN_OUTPUT}}},
        {"descriptor, reading and writing", OBJECT, "fd/3", QUIET, Receiver::REGULAR, {3}, Access::READ_WRITE, 0,
         "", "", Holds::NOTHING, {{"cap.o", Holds::OUTPUT_OVER_OLD}}},
        {"descriptor, reading only", OBJECT, "fd/3", QUIET, Receiver::REGULAR, {3}, Access::READING, 1,
         refusedAs("fd/3", BAD_DESCRIPTOR), "", Holds::NOTHING, {{"cap.o", Holds::OLD}}},
        {"descriptor, closed at start", OBJECT, "fd/3", QUIET, Receiver::REGULAR, {3}, Access::CLOSED, 1,
         refusedAs("fd/3", BAD_DESCRIPTOR), "", Holds::NOTHING, {{"cap.o", Holds::OLD}}},
        {"standard input, closed at start", OBJECT, "fd/0", QUIET, Receiver::ABSENT, {0}, Access::CLOSED, 1,
         refusedAs("fd/0", BAD_DESCRIPTOR), "", Holds::NOTHING, {}},
        {"standard output, a pipe", OBJECT, "fd/1", QUIET, Receiver::PIPE, {1}, Access::WRITING, 0, "", "",
         Holds::OUTPUT, {}},
        {"descriptor, a FIFO", OBJECT, "fd/3", QUIET, Receiver::FIFO, {3}, Access::WRITING, 0, "", "",
         Holds::OUTPUT, {}},
        {"descriptor, a socket", OBJECT, "fd/3", QUIET, Receiver::SOCKET, {3}, Access::WRITING, 0, "", "",
         Holds::OUTPUT, {}},
        {"descriptor, the null device", OBJECT, "fd/3", QUIET, Receiver::NULL_DEVICE, {3}, Access::WRITING, 0, "",
         "", Holds::NOTHING, {}},
        {"descriptor, no such entry", OBJECT, "fd/x", QUIET, Receiver::ABSENT, {}, Access::NONE, 1,
         refusedAs("fd/x", "No such file or directory"), "", Holds::NOTHING, {}},
        // Links to an entry of the descriptor folder.
        {"link to a descriptor, appending", OBJECT, "l3.o", QUIET, Receiver::REGULAR, {3}, Access::APPENDING, 0,
         "", "", Holds::NOTHING, {{"cap.o", Holds::OLD_THEN_OUTPUT}}},
        {"link to a descriptor, reading only", OBJECT, "l3.o", QUIET, Receiver::REGULAR, {3}, Access::READING, 1,
         refusedAs("l3.o", BAD_DESCRIPTOR), "", Holds::NOTHING, {{"cap.o", Holds::OLD}}},
        {"link to standard input, closed at start", OBJECT, "l0.o", QUIET, Receiver::ABSENT, {0}, Access::CLOSED,
         1, refusedAs("l0.o", BAD_DESCRIPTOR), "", Holds::NOTHING, {}},
        // The refusal is printed on the closed standard output, and lost.
        {"link to standard output, closed at start", OBJECT, "l1.o", QUIET, Receiver::ABSENT, {1}, Access::CLOSED,
         1, "", "corvAsm: ERROR: Cannot write the standard output: Bad file descriptor\n", Holds::NOTHING, {}},
        {"link to a descriptor never open", OBJECT, "l87.o", QUIET, Receiver::ABSENT, {}, Access::NONE, 1,
         refusedAs("l87.o", BAD_DESCRIPTOR), "", Holds::NOTHING, {}},
        // Names into the device and process file systems.
        {"link to the null device", OBJECT, "nul.o", QUIET, Receiver::NULL_DEVICE, {}, Access::NONE, 0, "", "",
         Holds::NOTHING, {}},
        {"absent in the process file system", OBJECT, "proc/x.o", QUIET, Receiver::ABSENT, {}, Access::NONE, 1,
         "corvAsm: ERROR: Cannot create the <proc/x.o> file\n", "", Holds::NOTHING, {}},

        // A file renamed onto that the run was started with as its standard
        // output or error (`> cap.o`, `2> cap.o`, `> cap.o 2>&1`): the run's
        // lines never go into it, where they would be lost with it. Standard
        // output's file an output: they go to standard error; standard
        // error's too: the run is refused before it writes anything, its
        // reason on standard error, which that file keeps.
        {"object, a file that is neither", OBJECT, "cap.o", LINES, Receiver::REGULAR, {}, Access::NONE, 0, W_LINES,
         "", Holds::NOTHING, {{"cap.o", Holds::OUTPUT}}},
        {"object, a file that is standard output", OBJECT, "cap.o", LINES, Receiver::REGULAR, {1}, Access::WRITING,
         0, "", W_LINES, Holds::NOTHING, {{"cap.o", Holds::OUTPUT}}},
        {"object, a file that is standard error", OBJECT, "cap.o", LINES, Receiver::REGULAR, {2}, Access::WRITING,
         0, W_LINES, "", Holds::NOTHING, {{"cap.o", Holds::OUTPUT}}},
        {"object, a file that is both", OBJECT, "cap.o", LINES, Receiver::REGULAR, {1, 2}, Access::WRITING, 1, "",
         "", Holds::NOTHING, {{"cap.o", Holds::REFUSAL}}},
        {"object, a file that is both, a failing source", OBJECT, "cap.o", FAILING, Receiver::REGULAR, {1, 2},
         Access::WRITING, 1, "", "", Holds::NOTHING, {{"cap.o", Holds::REFUSAL}}},
        {"listing, a file that is neither", LISTING, "cap.log", LINES, Receiver::REGULAR, {}, Access::NONE, 0,
         DEBUG_ENABLED + W_LINES, "", Holds::NOTHING, {{"cap.log", Holds::OUTPUT}, {"cap.o", Holds::OBJECT}}},
        {"listing, a file that is standard output", LISTING, "cap.log", LINES, Receiver::REGULAR, {1},
         Access::WRITING, 0, "", DEBUG_ENABLED + W_LINES, Holds::NOTHING,
         {{"cap.log", Holds::OUTPUT}, {"cap.o", Holds::OBJECT}}},
        {"listing, a file that is standard error", LISTING, "cap.log", LINES, Receiver::REGULAR, {2},
         Access::WRITING, 0, DEBUG_ENABLED + W_LINES, "", Holds::NOTHING,
         {{"cap.log", Holds::OUTPUT}, {"cap.o", Holds::OBJECT}}},
        {"listing, a file that is both", LISTING, "cap.log", QUIET, Receiver::REGULAR, {1, 2}, Access::WRITING, 1,
         "", "", Holds::NOTHING, {{"cap.log", Holds::REFUSAL}}},
        {"listing, a file that is both, a failing source", LISTING, "cap.log", FAILING, Receiver::REGULAR, {1, 2},
         Access::WRITING, 1, "", "", Holds::NOTHING, {{"cap.log", Holds::REFUSAL}}},
        {"dump, a file that is neither", DUMP, "cap.pp", LINES, Receiver::REGULAR, {}, Access::NONE, 0, W_LINES, "",
         Holds::NOTHING, {{"cap.pp", Holds::OUTPUT}, {"cap.o", Holds::OBJECT}}},
        {"dump, a file that is standard output", DUMP, "cap.pp", LINES, Receiver::REGULAR, {1}, Access::WRITING, 0,
         "", W_LINES, Holds::NOTHING, {{"cap.pp", Holds::OUTPUT}, {"cap.o", Holds::OBJECT}}},
        {"dump, a file that is standard error", DUMP, "cap.pp", LINES, Receiver::REGULAR, {2}, Access::WRITING, 0,
         W_LINES, "", Holds::NOTHING, {{"cap.pp", Holds::OUTPUT}, {"cap.o", Holds::OBJECT}}},
        {"dump, a file that is both", DUMP, "cap.pp", LINES, Receiver::REGULAR, {1, 2}, Access::WRITING, 1, "", "",
         Holds::NOTHING, {{"cap.pp", Holds::REFUSAL}}},
        {"error file, a file that is neither", ERROR_FILE, "cap.err", FAILING, Receiver::REGULAR, {}, Access::NONE,
         1, E_LINES, "", Holds::NOTHING, {{"cap.err", Holds::OUTPUT}}},
        {"error file, a file that is standard output", ERROR_FILE, "cap.err", FAILING, Receiver::REGULAR, {1},
         Access::WRITING, 1, "", E_LINES, Holds::NOTHING, {{"cap.err", Holds::OUTPUT}}},
        {"error file, a file that is standard error", ERROR_FILE, "cap.err", FAILING, Receiver::REGULAR, {2},
         Access::WRITING, 1, E_LINES, "", Holds::NOTHING, {{"cap.err", Holds::OUTPUT}}},
        {"error file, a file that is both", ERROR_FILE, "cap.err", FAILING, Receiver::REGULAR, {1, 2},
         Access::WRITING, 1, "", "", Holds::NOTHING, {{"cap.err", Holds::REFUSAL}}},
        {"error file, a file that is both, appended to", ERROR_FILE, "cap.err", FAILING, Receiver::REGULAR, {1, 2},
         Access::APPENDING, 1, "", "", Holds::NOTHING, {{"cap.err", Holds::OLD_THEN_REFUSAL}}},

        // An output written through the run's standard output, by any name
        // that leads to its descriptor, whatever that is: the run's lines go
        // to standard error, never into the output's stream, nor into a
        // device where they would be lost with it. Standard error the same
        // pipe: the run is refused, its reason all that pipe gets.
        {"object through a device", OBJECT, "l1.o", LINES, Receiver::NULL_DEVICE, {1}, Access::WRITING, 0, "",
         W_LINES, Holds::NOTHING, {}},
        {"object through a device, a failing source", OBJECT, "l1.o", FAILING, Receiver::NULL_DEVICE, {1},
         Access::WRITING, 1, "", E_LINES, Holds::NOTHING, {}},
        {"object through a pipe", OBJECT, "l1.o", LINES, Receiver::PIPE, {1}, Access::WRITING, 0, "", W_LINES,
         Holds::OUTPUT, {}},
        {"object through a pipe that is standard error too", OBJECT, "l1.o", LINES, Receiver::PIPE, {1, 2},
         Access::WRITING, 1, "", "", Holds::REFUSAL, {}},
        {"listing through a device", LISTING, "d1.log", LINES, Receiver::NULL_DEVICE, {1}, Access::WRITING, 0, "",
         DEBUG_ENABLED + W_LINES, Holds::NOTHING, {{"d1.o", Holds::OBJECT}}},
        {"listing through a pipe", LISTING, "d1.log", LINES, Receiver::PIPE, {1}, Access::WRITING, 0, "",
         DEBUG_ENABLED + W_LINES, Holds::OUTPUT, {{"d1.o", Holds::OBJECT}}},
        {"listing through a pipe that is standard error too", LISTING, "d1.log", LINES, Receiver::PIPE, {1, 2},
         Access::WRITING, 1, "", "", Holds::REFUSAL, {}},
        {"dump through a device", DUMP, "d1.pp", LINES, Receiver::NULL_DEVICE, {1}, Access::WRITING, 0, "", W_LINES,
         Holds::NOTHING, {{"d1.o", Holds::OBJECT}}},
        {"dump through a pipe", DUMP, "d1.pp", LINES, Receiver::PIPE, {1}, Access::WRITING, 0, "", W_LINES,
         Holds::OUTPUT, {{"d1.o", Holds::OBJECT}}},
        {"dump through a pipe that is standard error too", DUMP, "d1.pp", LINES, Receiver::PIPE, {1, 2},
         Access::WRITING, 1, "", "", Holds::REFUSAL, {}},
        // Standard error the null device as well: the lines go where they
        // were sent.
        {"object through a device that is standard error too", OBJECT, "l1.o", FAILING, Receiver::NULL_DEVICE,
         {1, 2}, Access::WRITING, 1, "", "", Holds::NOTHING, {}},

        // The error file written through what its name opens (a standard
        // stream, another descriptor of the same file) adds the run's own
        // messages after the lines there: nothing is lost, so the lines go
        // where they would go without it, and the run is not refused for it.
        // Renamed onto a standard stream's file (above) it is an output like
        // any other.
        {"error file through standard output, the null device", ERROR_FILE, "l1.o", FAILING, Receiver::NULL_DEVICE,
         {1}, Access::WRITING, 1, "", "", Holds::NOTHING, {}},
        {"error file through standard output, a pipe", ERROR_FILE, "l1.o", FAILING, Receiver::PIPE, {1},
         Access::WRITING, 1, "", "", Holds::LINES_THEN_OUTPUT, {}},
        {"error file through standard output, a pipe that is standard error too", ERROR_FILE, "l1.o", FAILING,
         Receiver::PIPE, {1, 2}, Access::WRITING, 1, "", "", Holds::LINES_THEN_OUTPUT, {}},
        {"error file through standard output, a source without errors", ERROR_FILE, "l1.o", LINES, Receiver::PIPE,
         {1}, Access::WRITING, 0, "", "", Holds::LINES_THEN_OUTPUT, {{"w.o", Holds::OBJECT}}},
        {"error file through standard output, a file appended to", ERROR_FILE, "l1.o", FAILING, Receiver::REGULAR,
         {1}, Access::APPENDING, 1, "", "", Holds::NOTHING, {{"cap.err", Holds::OLD_THEN_LINES_THEN_OUTPUT}}},
        {"error file through standard output, a file that is standard error too, appended to", ERROR_FILE, "l1.o",
         FAILING, Receiver::REGULAR, {1, 2}, Access::APPENDING, 1, "", "", Holds::NOTHING,
         {{"cap.err", Holds::OLD_THEN_LINES_THEN_OUTPUT}}},
        {"error file through standard error, a file", ERROR_FILE, "l2.o", FAILING, Receiver::REGULAR, {2},
         Access::WRITING, 1, E_LINES, "", Holds::NOTHING, {{"cap.err", Holds::OUTPUT}}},
        {"error file through standard error, the null device", ERROR_FILE, "l2.o", FAILING, Receiver::NULL_DEVICE,
         {2}, Access::WRITING, 1, E_LINES, "", Holds::NOTHING, {}},
        {"error file through standard error, a pipe that is standard output too", ERROR_FILE, "l2.o", FAILING,
         Receiver::PIPE, {1, 2}, Access::WRITING, 1, "", "", Holds::LINES_THEN_OUTPUT, {}},
        {"error file through standard error, a file that is standard output too", ERROR_FILE, "l2.o", FAILING,
         Receiver::REGULAR, {1, 2}, Access::WRITING, 1, "", "", Holds::NOTHING,
         {{"cap.err", Holds::LINES_THEN_OUTPUT}}},
        {"error file through a descriptor that is standard output's file", ERROR_FILE, "l3.o", FAILING,
         Receiver::REGULAR, {1, 3}, Access::WRITING, 1, "", "", Holds::NOTHING,
         {{"cap.err", Holds::LINES_THEN_OUTPUT}}},


        // The listing, the dump and the error file take the object's roads
        // through the descriptor folder, and its refusals, before anything is
        // assembled: no object is made.
        {"listing, descriptor appending", LISTING, "d3.log", LINES, Receiver::REGULAR, {3}, Access::APPENDING, 0,
         DEBUG_ENABLED + W_LINES, "", Holds::NOTHING, {{"cap.log", Holds::OLD_THEN_OUTPUT}, {"d3.o", Holds::OBJECT}}},
        {"listing, descriptor reading only", LISTING, "d3.log", LINES, Receiver::REGULAR, {3}, Access::READING, 1,
         DEBUG_ENABLED + refusedAs("d3.log", BAD_DESCRIPTOR), "", Holds::NOTHING, {{"cap.log", Holds::OLD}}},
        {"listing, descriptor closed at start", LISTING, "d3.log", LINES, Receiver::REGULAR, {3}, Access::CLOSED, 1,
         DEBUG_ENABLED + refusedAs("d3.log", BAD_DESCRIPTOR), "", Holds::NOTHING, {{"cap.log", Holds::OLD}}},
        {"dump, descriptor appending", DUMP, "d3.pp", LINES, Receiver::REGULAR, {3}, Access::APPENDING, 0, W_LINES,
         "", Holds::NOTHING, {{"cap.pp", Holds::OLD_THEN_OUTPUT}, {"d3.o", Holds::OBJECT}}},
        {"dump, descriptor reading only", DUMP, "d3.pp", LINES, Receiver::REGULAR, {3}, Access::READING, 1,
         refusedAs("d3.pp", BAD_DESCRIPTOR), "", Holds::NOTHING, {{"cap.pp", Holds::OLD}}},
        {"dump, descriptor closed at start", DUMP, "d3.pp", LINES, Receiver::REGULAR, {3}, Access::CLOSED, 1,
         refusedAs("d3.pp", BAD_DESCRIPTOR), "", Holds::NOTHING, {{"cap.pp", Holds::OLD}}},
        {"error file, descriptor appending", ERROR_FILE, "fd/3", FAILING, Receiver::REGULAR, {3}, Access::APPENDING,
         1, E_LINES, "", Holds::NOTHING, {{"cap.err", Holds::OLD_THEN_OUTPUT}}},
        {"error file, descriptor reading only", ERROR_FILE, "fd/3", QUIET, Receiver::REGULAR, {3}, Access::READING,
         1, refusedAs("fd/3", BAD_DESCRIPTOR), "", Holds::NOTHING, {{"cap.err", Holds::OLD}}},
        {"error file, link to a descriptor closed at start", ERROR_FILE, "l3.o", QUIET, Receiver::REGULAR, {3},
         Access::CLOSED, 1, refusedAs("l3.o", BAD_DESCRIPTOR), "", Holds::NOTHING, {{"cap.err", Holds::OLD}}},
        {"error file, a socket", ERROR_FILE, "s.o", QUIET, Receiver::SOCKET, {}, Access::NONE, 1,
         refusedAs("s.o", "No such device or address"), "", Holds::NOTHING, {}},
    };
    return cases;
}

void PrintTo(const RoadCase& row, std::ostream* out) { *out << row.label; }

class OutputRoadTable : public testing::TestWithParam<RoadCase> {};

TEST_P(OutputRoadTable, EachNameTakesTheRoadOfWhatItLeadsTo) {
    const RoadCase& row = GetParam();
    TempFolder folder;
    TempFolder captures;
    std::set<std::string> made;
    for (const auto& entry : SOURCES) {
        folder.write(entry.second.first, entry.second.second);
        made.insert(entry.second.first);
    }
    for (const auto& [name, target] : LINKS) {
        std::filesystem::create_symlink(target, folder / name);
        made.insert(name);
    }
    const std::string cap = "cap" + extensionOf(row.kind);
    if (row.receiver == Receiver::REGULAR) {
        folder.write(cap, OLD);
        made.insert(cap);
    }
    if (row.receiver == Receiver::FIFO) {
        ASSERT_EQ(::mkfifo((folder / "f.o").c_str(), 0644), 0);
        made.insert("f.o");
    }
    if (row.receiver == Receiver::SOCKET && row.descriptors.empty()) {
        makeSocketNode(folder / "s.o");
        made.insert("s.o");
    }
    const Made& expected = madeUnderPlainNames(row.kind, row.source);
    ASSERT_LT(expected.output.size(), OLD.size());
    const Ended ended = runRow(row, folder, captures);
    EXPECT_EQ(ended.status, row.status);
    EXPECT_EQ(ended.output, row.output);
    EXPECT_EQ(ended.errors, row.errors);
    EXPECT_EQ(ended.streamed, holding(row.streamed, expected, row.name));
    std::set<std::string> left = made;
    for (const auto& [name, holds] : row.files) {
        left.insert(name);
        EXPECT_FALSE(std::filesystem::is_symlink(folder / name)) << name;
        EXPECT_EQ(folder.read(name), holding(holds, expected, row.name)) << name;
    }
    const std::vector<std::string> entries = folder.entries();
    EXPECT_EQ(std::set<std::string>(entries.begin(), entries.end()), left);
    for (const auto& [name, target] : LINKS) {
        if (row.files.count(name) != 0) continue;
        EXPECT_TRUE(std::filesystem::is_symlink(folder / name)) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, OutputRoadTable, testing::ValuesIn(roadCases()),
                         [](const testing::TestParamInfo<RoadCase>& info) { return caseNameOf(info.param.label); });

}  // namespace output_road_table
