#include "yqres/print/tests/PageFixture.h"
