#include <csignal>

#include "driver/driver.h"
#include "driver/run_descriptors.h"
#include "driver/signal_cleanup.h"

int main(int argc, char** argv) {
    holdClosedStandardDescriptors();
    // A write beyond the file-size limit is then a failed write, reported
    // with the previous output kept, instead of a silent end of the process
    // that leaves a cut temporary behind.
    std::signal(SIGXFSZ, SIG_IGN);
    removeTemporariesWhenEndedBySignal();
    return exitStatusOf(closeStandardOutput(runAssembler(argc, argv)));
}
