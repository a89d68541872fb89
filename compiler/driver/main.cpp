#include "driver/run.h"
#include "host/host.h"

int main(int argc, char** argv) { return HostRunWithLargeStack(QvrMain, argc, argv); }
