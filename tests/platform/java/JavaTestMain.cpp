// The Java tests' own start, which ends the program without the process's static destructors. The virtual machine
// is never destroyed, so those of libjvm would run while its threads still work: under -Xcheck:jni its periodic
// signal check then reads the table of the handlers it installed after exit has freed it, and reports every one of
// them as changed although nothing touched them.
#include "JavaTestEnvironment.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    Orv::Test::JavaTestEnvironment::RemoveFolders();
    std::fflush(nullptr);
    std::_Exit(result);
}
