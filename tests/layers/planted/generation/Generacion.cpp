#include "catalogue/DtLindqual.h"
#include "ui/MessageBox.h"
