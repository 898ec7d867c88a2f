#include "testlib.h"
#include <gtest/gtest.h>
TEST(Placeholder, Builds) {}
