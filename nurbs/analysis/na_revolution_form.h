// The surface-of-revolution form record's constructor and reader live with
// the other normalising constructors and readers of surface forms.
#ifndef NA_REVOLUTION_FORM_H
#define NA_REVOLUTION_FORM_H

#include "nurbs/analysis/na_create_forms.h"

#endif
