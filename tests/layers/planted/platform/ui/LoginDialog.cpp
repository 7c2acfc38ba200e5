#include "ui/LoginDialog.h"

#include "LocalHelper.h"
#include "database/LoginPrompt.h"
#include <forms/ULindqual.h>
