// The "CompareResultSummary" section of the comparison log: one line per
// count of differences, gathered from the comparison attributes of the
// current model into the summary record.
#ifndef ST_WRITE_DIFF_SUMMARY_H
#define ST_WRITE_DIFF_SUMMARY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_file/log/comparison/AX_RKD_LOG_SETTING.h"
#include "vuq_file/log/comparison/RkdDiffSummary.h"

#include <cstdint>
#include <set>

// Scans the comparison attributes once into the summary (whose source and
// target comp-rep sets the caller has filled), counts the tree nodes and
// writes the section. The result of st_WriteDiffSummaryImp after a complete
// scan; the scan's code otherwise (nothing of the section written then).
int st_WriteDiffSummary(_AX_MODEL* pzModel, const AX_RKD_LOG_SETTING& zSetting, RkdDiffSummary& zDiff);
// Writes the section from the summary. 0; 160 the opening tag; 162-168 the
// tree difference list; 170-620 the lines in their order (step 9); 900 the
// closing tag; 99. The section is closed after a failed line.
int st_WriteDiffSummaryImp(_AX_MODEL* pzModel, const AX_RKD_LOG_SETTING& zSetting, const RkdDiffSummary& zDiff);
// The tree-node counts from the occurrence-tree element groups. 0; -1 when
// the model has none; 99.
int st_CollectOccTreeElementGroupData(_AX_MODEL* pzModel, const RkdDiffSummary& zDiff, int32_t& nWithoutPair,
                                      int32_t& nGeometryDiff, int32_t anDiff[5]);
// The group set ids of top trees that both models have. 0; 10 no format-3
// model; 99.
int st_CollectTopGroupSetID(std::set<int32_t>& setId);

#endif
