// Archive forms of sections and multi-sections. Neither is an archive
// object of its own: their holders write them into their own record as a
// fixed sequence of archive values. A short or damaged form ends in the
// archive's exception (every count is checked against the bytes that
// remain before it sizes anything); the values themselves are not checked
// here, the structure check of the multi-section does that after reading.
#ifndef KXM_EP_SECTION_ARCHIVE_H
#define KXM_EP_SECTION_ARCHIVE_H

#include <cstdint>

namespace mox {

class KxmArchive;
class KxmEpMultiSection;
class KxmEpSection;

// One section form; the key is that of the section's column holders.
void WriteSection(KxmArchive& ar, KxmEpSection& zSection, uint32_t nKey);
void ReadSection(KxmArchive& ar, KxmEpSection& zSection, uint32_t nKey);

// One multi-section form; the section forms are included only when
// bWithContents is set (a form without them reads back empty sections).
void WriteMultiSection(KxmArchive& ar, KxmEpMultiSection& zMultiSection, bool bWithContents);
void ReadMultiSection(KxmArchive& ar, KxmEpMultiSection& zMultiSection, bool bWithContents);

} // namespace mox

#endif
