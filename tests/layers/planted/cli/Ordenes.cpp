#include "cli/Ordenes.h"
#include "generation/Validacion.h"
  #  include "ui/MessageBox.h"
