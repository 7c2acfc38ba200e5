#include "forms/ULindqual.h"
#include "support/Modal.h"
