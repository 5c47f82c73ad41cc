/*
 * Defines the defaulted constructor and destructor out of line, nothing more.
 */
#include "vuq_file/RkdDiffSummary.h"

RkdDiffSummary::RkdDiffSummary() = default;

RkdDiffSummary::~RkdDiffSummary() = default;
