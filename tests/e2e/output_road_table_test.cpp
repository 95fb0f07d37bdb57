// The road of an output, over every kind of name it may be given, what the
// name leads to, and the state the run was started with that descriptor
// in: the run's status, where the object's bytes went and what is left in
// the folder. The descriptors are set up for each run by the test itself,
// the names into /proc and /dev are the test's own links in its own folder,
// and nothing but the null device is written outside it.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/run_binary.h"
#include "support/sample_sources.h"

namespace output_road_table {

// What the name, or the descriptor it names, leads to.
enum class Receiver { ABSENT, REGULAR, PIPE, FIFO, SOCKET, NULL_DEVICE };
// How the run was started with the descriptor that receives it.
enum class Access { NONE, WRITING, APPENDING, READ_WRITE, READING, CLOSED };
// What a file or a stream holds afterwards.
enum class Holds { OBJECT, OLD, OLD_THEN_OBJECT, OBJECT_OVER_OLD, NOTHING };

struct RoadCase {
    const char* label;
    std::string output;  // the "-o:" value
    Receiver receiver;   // "cap.o", "f.o", "s.o", a pipe, a socket pair or the null device
    int descriptor;      // the descriptor given the receiver; -1: the name itself leads to it
    Access access;
    int status;
    std::string printed;  // standard output then standard error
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
    {"l3.o", "/proc/self/fd/3"}, {"l87.o", "/proc/self/fd/87"}, {"lcap.o", "cap.o"},
    {"dang.o", "missing.o"},  {"nul.o", "/dev/null"},     {"proc", "/proc/self"},
};

std::string refusedAs(const std::string& name, const std::string& reason) {
    return "corvAsm: ERROR: Cannot write the <" + name + "> file: " + reason + "\n";
}

std::string holding(Holds holds, const std::string& object) {
    switch (holds) {
        case Holds::OBJECT: return object;
        case Holds::OLD: return OLD;
        case Holds::OLD_THEN_OBJECT: return OLD + object;
        case Holds::OBJECT_OVER_OLD: return object + OLD.substr(object.size());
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
    std::string printed;
    std::string streamed;
};

// Runs the program in the folder with the row's descriptor set up: a file
// opened as the row says, the write end of a pipe, FIFO or socket, the null
// device, or none. Every other descriptor past standard error is closed.
Ended runRow(const RoadCase& row, const TempFolder& folder, const TempFolder& captures) {
    int streamEnds[2] = {-1, -1};
    int given = -1;
    int reader = -1;
    const std::string cap = (folder / "cap.o").string();
    switch (row.receiver) {
        case Receiver::REGULAR: {
            int flags = O_RDONLY;
            if (row.access == Access::WRITING) flags = O_WRONLY | O_TRUNC;
            if (row.access == Access::APPENDING) flags = O_WRONLY | O_APPEND;
            if (row.access == Access::READ_WRITE) flags = O_RDWR;
            if (row.descriptor >= 0 && row.access != Access::CLOSED) given = ::open(cap.c_str(), flags);
            break;
        }
        case Receiver::PIPE:
            if (::pipe(streamEnds) == 0) {
                reader = streamEnds[0];
                given = streamEnds[1];
            }
            break;
        case Receiver::SOCKET:
            if (row.descriptor >= 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, streamEnds) == 0) {
                reader = streamEnds[0];
                given = streamEnds[1];
            }
            break;
        case Receiver::FIFO:
            reader = ::open((folder / "f.o").c_str(), O_RDONLY | O_NONBLOCK);
            if (row.descriptor >= 0) given = ::open((folder / "f.o").c_str(), O_WRONLY);
            break;
        case Receiver::NULL_DEVICE:
            if (row.descriptor >= 0) given = ::open("/dev/null", O_WRONLY);
            break;
        case Receiver::ABSENT: break;
    }
    const std::string output = (captures / "stdout").string();
    const std::string errors = (captures / "stderr").string();
    std::vector<std::string> words{CORVASM_BINARY, "-o:" + row.output, "x.s"};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    constexpr int PARKED = 200;
    const pid_t child = ::fork();
    if (child == 0) {
        const int in = ::open("/dev/null", O_RDONLY);
        const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(120);
        if (given >= 0 && ::dup2(given, PARKED) < 0) ::_exit(121);
        for (int descriptor = 3; descriptor < 1024; ++descriptor) {
            if (descriptor != PARKED) ::close(descriptor);
        }
        if (row.descriptor >= 0) {
            if (row.access == Access::CLOSED) ::close(row.descriptor);
            else if (::dup2(PARKED, row.descriptor) < 0) ::_exit(122);
        }
        ::close(PARKED);
        if (::chdir(folder.path().c_str()) != 0) ::_exit(123);
        ::execv(argv[0], argv.data());
        ::_exit(124);
    }
    if (given >= 0) ::close(given);
    int raw = 0;
    ::waitpid(child, &raw, 0);
    Ended ended;
    ended.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    ended.printed = readWholeFile(output) + readWholeFile(errors);
    if (reader >= 0) {
        ended.streamed = readAll(reader);
        ::close(reader);
    }
    return ended;
}

TEST(OutputRoadTable, EachNameTakesTheRoadOfWhatItLeadsTo) {
    const std::string BAD_DESCRIPTOR = "Bad file descriptor";
    const std::vector<RoadCase> cases = {
        // Plain names: a file is replaced, whatever descriptor holds it.
        {"plain, absent", "new.o", Receiver::ABSENT, -1, Access::NONE, 0, "", Holds::NOTHING,
         {{"new.o", Holds::OBJECT}}},
        {"plain file", "cap.o", Receiver::REGULAR, -1, Access::NONE, 0, "", Holds::NOTHING,
         {{"cap.o", Holds::OBJECT}}},
        {"plain file held for appending", "cap.o", Receiver::REGULAR, 3, Access::APPENDING, 0, "", Holds::NOTHING,
         {{"cap.o", Holds::OBJECT}}},
        {"plain file held for reading and writing", "cap.o", Receiver::REGULAR, 3, Access::READ_WRITE, 0, "",
         Holds::NOTHING, {{"cap.o", Holds::OBJECT}}},
        {"plain file held for reading", "cap.o", Receiver::REGULAR, 0, Access::READING, 0, "", Holds::NOTHING,
         {{"cap.o", Holds::OBJECT}}},
        {"plain file that is standard output", "cap.o", Receiver::REGULAR, 1, Access::WRITING, 0, "",
         Holds::NOTHING, {{"cap.o", Holds::OBJECT}}},
        {"plain FIFO", "f.o", Receiver::FIFO, -1, Access::NONE, 0, "", Holds::OBJECT, {}},
        {"plain socket", "s.o", Receiver::SOCKET, -1, Access::NONE, 1,
         refusedAs("s.o", "No such device or address"), Holds::NOTHING, {}},
        // Links that lead to a name: the link is replaced, as any file is.
        {"link to a file", "lcap.o", Receiver::REGULAR, -1, Access::NONE, 0, "", Holds::NOTHING,
         {{"cap.o", Holds::OLD}, {"lcap.o", Holds::OBJECT}}},
        {"dangling link", "dang.o", Receiver::ABSENT, -1, Access::NONE, 0, "", Holds::NOTHING,
         {{"dang.o", Holds::OBJECT}}},
        // Names through the descriptor folder: written through the
        // descriptor where it stands, when it is open for writing.
        {"descriptor, writing", "fd/3", Receiver::REGULAR, 3, Access::WRITING, 0, "", Holds::NOTHING,
         {{"cap.o", Holds::OBJECT}}},
        {"descriptor, appending", "fd/3", Receiver::REGULAR, 3, Access::APPENDING, 0, "", Holds::NOTHING,
         {{"cap.o", Holds::OLD_THEN_OBJECT}}},
        {"descriptor, reading and writing", "fd/3", Receiver::REGULAR, 3, Access::READ_WRITE, 0, "",
         Holds::NOTHING, {{"cap.o", Holds::OBJECT_OVER_OLD}}},
        {"descriptor, reading only", "fd/3", Receiver::REGULAR, 3, Access::READING, 1,
         refusedAs("fd/3", BAD_DESCRIPTOR), Holds::NOTHING, {{"cap.o", Holds::OLD}}},
        {"descriptor, closed at start", "fd/3", Receiver::REGULAR, 3, Access::CLOSED, 1,
         refusedAs("fd/3", BAD_DESCRIPTOR), Holds::NOTHING, {{"cap.o", Holds::OLD}}},
        {"standard input, closed at start", "fd/0", Receiver::ABSENT, 0, Access::CLOSED, 1,
         refusedAs("fd/0", BAD_DESCRIPTOR), Holds::NOTHING, {}},
        {"standard output, a pipe", "fd/1", Receiver::PIPE, 1, Access::WRITING, 0, "", Holds::OBJECT, {}},
        {"descriptor, a FIFO", "fd/3", Receiver::FIFO, 3, Access::WRITING, 0, "", Holds::OBJECT, {}},
        {"descriptor, a socket", "fd/3", Receiver::SOCKET, 3, Access::WRITING, 0, "", Holds::OBJECT, {}},
        {"descriptor, the null device", "fd/3", Receiver::NULL_DEVICE, 3, Access::WRITING, 0, "", Holds::NOTHING,
         {}},
        {"descriptor, no such entry", "fd/x", Receiver::ABSENT, -1, Access::NONE, 1,
         refusedAs("fd/x", "No such file or directory"), Holds::NOTHING, {}},
        // Links to an entry of the descriptor folder.
        {"link to a descriptor, appending", "l3.o", Receiver::REGULAR, 3, Access::APPENDING, 0, "", Holds::NOTHING,
         {{"cap.o", Holds::OLD_THEN_OBJECT}}},
        {"link to a descriptor, reading only", "l3.o", Receiver::REGULAR, 3, Access::READING, 1,
         refusedAs("l3.o", BAD_DESCRIPTOR), Holds::NOTHING, {{"cap.o", Holds::OLD}}},
        {"link to standard input, closed at start", "l0.o", Receiver::ABSENT, 0, Access::CLOSED, 1,
         refusedAs("l0.o", BAD_DESCRIPTOR), Holds::NOTHING, {}},
        // The refusal is printed on the closed standard output, and lost.
        {"link to standard output, closed at start", "l1.o", Receiver::ABSENT, 1, Access::CLOSED, 1,
         "corvAsm: ERROR: Cannot write the standard output: Bad file descriptor\n", Holds::NOTHING, {}},
        {"link to a descriptor never open", "l87.o", Receiver::ABSENT, -1, Access::NONE, 1,
         refusedAs("l87.o", BAD_DESCRIPTOR), Holds::NOTHING, {}},
        // Names into the device and process file systems.
        {"link to the null device", "nul.o", Receiver::NULL_DEVICE, -1, Access::NONE, 0, "", Holds::NOTHING, {}},
        {"absent in the process file system", "proc/x.o", Receiver::ABSENT, -1, Access::NONE, 1,
         "corvAsm: ERROR: Cannot create the <proc/x.o> file\n", Holds::NOTHING, {}},
    };
    std::string object;
    {
        TempFolder plain;
        plain.write("x.s", GOOD_SOURCE);
        ASSERT_EQ(runAssembler({"-o:x.o", "x.s"}, plain.path()).status, 0);
        object = plain.read("x.o");
        ASSERT_LT(object.size(), OLD.size());
    }
    for (const RoadCase& row : cases) {
        TempFolder folder;
        TempFolder captures;
        folder.write("x.s", GOOD_SOURCE);
        std::set<std::string> made = {"x.s"};
        for (const auto& [name, target] : LINKS) {
            std::filesystem::create_symlink(target, folder / name);
            made.insert(name);
        }
        if (row.receiver == Receiver::REGULAR) {
            folder.write("cap.o", OLD);
            made.insert("cap.o");
        }
        if (row.receiver == Receiver::FIFO) {
            ASSERT_EQ(::mkfifo((folder / "f.o").c_str(), 0644), 0);
            made.insert("f.o");
        }
        if (row.receiver == Receiver::SOCKET && row.descriptor < 0) {
            makeSocketNode(folder / "s.o");
            made.insert("s.o");
        }
        const Ended ended = runRow(row, folder, captures);
        EXPECT_EQ(ended.status, row.status) << row.label;
        EXPECT_EQ(ended.printed, row.printed) << row.label;
        EXPECT_EQ(ended.streamed, holding(row.streamed, object)) << row.label;
        std::set<std::string> left = made;
        for (const auto& [name, holds] : row.files) {
            left.insert(name);
            EXPECT_FALSE(std::filesystem::is_symlink(folder / name)) << row.label << ": " << name;
            EXPECT_EQ(folder.read(name), holding(holds, object)) << row.label << ": " << name;
        }
        const std::vector<std::string> entries = folder.entries();
        EXPECT_EQ(std::set<std::string>(entries.begin(), entries.end()), left) << row.label;
        for (const auto& [name, target] : LINKS) {
            if (row.files.count(name) != 0) continue;
            EXPECT_TRUE(std::filesystem::is_symlink(folder / name)) << row.label << ": " << name;
        }
    }
}

}  // namespace output_road_table
