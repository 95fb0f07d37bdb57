#include "driver/driver.h"

int main(int argc, char** argv) { return exitStatusOf(runAssembler(argc, argv)); }
