#!/usr/bin/env python3
"""Writes the linker script that gathers the code a run executes.

Usage: hot_text.py <link map> <callgrind output>... > hot_text.ld

The map is that of a static corvAsm linked without the script; each
callgrind output is that of a run of the same binary under
"valgrind --tool=callgrind --dump-instr=yes". Every input section of the
output .text that holds an executed instruction is named in the script (the
C library's first, then the program's in the order of the map), so that the
linker places them side by side in one output section before .text. The
kernel maps file pages around each page a run touches: executed code spread
over the whole text maps nearly all of it.
"""
import bisect
import re
import sys


def text_input_sections(map_path):
    """(address, size, section, file) of every input section of .text."""
    lines = open(map_path, encoding="utf-8", errors="replace").read().split("\n")
    start = next(i for i, line in enumerate(lines) if line.startswith("Linker script and memory map"))
    sections = []
    output_section = None
    i = start
    while i < len(lines):
        line = lines[i]
        top = re.match(r"^(\.\S+)\s+0x[0-9a-f]+\s+0x[0-9a-f]+", line)
        if top:
            output_section = top.group(1)
            i += 1
            continue
        # A long section name stands on a line of its own.
        alone = re.match(r"^ (\.\S+)\s*$", line)
        if alone and i + 1 < len(lines):
            place = re.match(r"^\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S.*)$", lines[i + 1])
            if place:
                sections.append((int(place.group(1), 16), int(place.group(2), 16), alone.group(1),
                                 place.group(3), output_section))
                i += 2
                continue
        inline = re.match(r"^ (\.\S+)\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S.*)$", line)
        if inline:
            sections.append((int(inline.group(2), 16), int(inline.group(3), 16), inline.group(1),
                             inline.group(4), output_section))
        i += 1
    return sorted(s[:4] for s in sections if s[4] == ".text" and s[1] > 0)


def executed_addresses(callgrind_path):
    """Every instruction address that a callgrind output names, with the
    instructions it counts there. A cost line holds the instruction's place
    (absolute, relative to the last one, or "*" for the same), the source
    line's place, then the counts."""
    position = None
    # The line after a call names the call's place with the cost of the
    # whole call: the place is executed, the cost is the callee's.
    after_call = False
    for line in open(callgrind_path, encoding="utf-8", errors="replace"):
        if line.startswith("calls="):
            after_call = True
            continue
        fields = line.split()
        if len(fields) < 3 or not re.match(r"^(0x[0-9a-f]+|[+-]\d+|\*)$", fields[0]):
            continue
        place = fields[0]
        if place.startswith("0x"):
            position = int(place, 16)
        elif position is None:
            continue
        elif place[0] == "+":
            position += int(place[1:])
        elif place[0] == "-":
            position -= int(place[1:])
        count = int(fields[2]) if fields[2].isdigit() else 0
        yield position, 0 if after_call else count
        after_call = False


CLONE_SUFFIXES = re.compile(r"(\.(part|isra|constprop|cold|lto_priv)(\.\d+)?)+$")
TEMPERATURE_PREFIX = re.compile(r"^(hot|unlikely|startup|exit)\.")


LINK_TIME_PARTITION = re.compile(r"\.ltrans\d*\.ltrans\.o$|\.ltrans\d+\.o$")


def function_pattern(section):
    """The pattern of a function's section, with its clones and the part of
    it that ran in training, in whichever file it lies."""
    name = CLONE_SUFFIXES.sub("", TEMPERATURE_PREFIX.sub("", section[len(".text."):]))
    return "*(.text.hot.%s .text.hot.%s.* .text.%s .text.%s.*)" % (name, name, name, name)


def pattern_of(section, input_file):
    """The input-section pattern that names this section of this file."""
    member = re.match(r"^(?:.*/)?([^/(]+)\(([^)]+)\)$", input_file)
    if member is None:
        # A link optimised across files compiles the code into partitions
        # whose temporary names change from link to link: its sections are
        # found by the function's name alone.
        if LINK_TIME_PARTITION.search(input_file) and section.startswith(".text."):
            return function_pattern(section)
        return "*%s(%s)" % (input_file.split("/")[-1], section)
    archive, object_name = member.group(1), member.group(2)
    # A section of one function bears its name: it is found in any archive.
    # The pattern takes the function's clones too (".part.0", ".isra.0", ...),
    # and, in a build optimised from a profile, the part of its code that ran
    # there (".text.hot.<name>"); the part that never ran
    # (".text.unlikely.<name>") is left to the rest of the text. Which clones
    # a function has differs from build to build.
    if section.startswith(".text.") and archive in ("libcorvasm.a", "libstdc++.a"):
        return function_pattern(section)
    # The C library picks one of several versions of a string function by
    # the processor it runs on ("memchr-avx2.o", "memchr-evex.o", each in a
    # section named for its instruction set); the profile saw only the one
    # its processor took, so every version goes with it.
    if re.search(r"-(sse|ssse|avx|evex|erms)", object_name):
        return "*%s:%s-*.o(.text .text.*)" % (archive, object_name.split("-")[0])
    return "*%s:%s(%s)" % (archive, object_name, section)


# Code that runs only outside the profiler: at start a static program looks
# up the symbols of the kernel's vDSO, which the profiler does not show it.
UNPROFILED_MEMBERS = ["dl-lookup.o", "dl-object.o", "dl-setup_hash.o", "pthread_mutex_lock.o",
                      "pthread_mutex_unlock.o"]


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    sections = text_input_sections(sys.argv[1])
    starts = [s[0] for s in sections]
    executed = {}
    for path in sys.argv[2:]:
        for address, count in executed_addresses(path):
            k = bisect.bisect_right(starts, address) - 1
            if k >= 0 and address < sections[k][0] + sections[k][1]:
                executed[k] = executed.get(k, 0) + count
    # The C library's functions, which every part of the program calls,
    # first and the most executed first; then the program's own code in the
    # order the link without the script gave it: the compiler already places
    # the parts of a function that ran in training together and apart from
    # the rest. Ordered by how often they ran, the program's functions
    # spread the code of a line over more first-level cache sets, and the
    # run with the analyzer took about 2 % longer.
    def placing_order(k):
        if "libc.a" in sections[k][3]:
            return (0, -executed[k], k)
        return (1, 0, k)

    patterns = []
    for k in sorted(executed, key=placing_order):
        pattern = pattern_of(sections[k][2], sections[k][3])
        if pattern not in patterns:
            patterns.append(pattern)
    for member in UNPROFILED_MEMBERS:
        pattern = "*libc.a:%s(.text)" % member
        if pattern not in patterns:
            patterns.append(pattern)
    # Last, the parts of those functions that a build optimised from a
    # profile set apart as never run there: a run on other input may still
    # run them, and they then lie beside the rest rather than anywhere.
    for pattern in list(patterns):
        function = re.match(r"^\*\(\.text\.hot\.(\S+) ", pattern)
        if function:
            name = function.group(1)
            patterns.append("*(.text.unlikely.%s .text.unlikely.%s.*)" % (name, name))
    hot_bytes = sum(sections[k][1] for k in executed)
    all_bytes = sum(s[1] for s in sections)
    print("/* Written by tools/hot_text.sh: the code that runs of the assembler,")
    print("   %d of %d input sections, %d of %d bytes. */" % (len(executed), len(sections), hot_bytes, all_bytes))
    print("SECTIONS\n{\n  .text.hot :\n  {")
    for pattern in patterns:
        print("    " + pattern)
    print("  }\n}\nINSERT BEFORE .text;")


if __name__ == "__main__":
    main()
