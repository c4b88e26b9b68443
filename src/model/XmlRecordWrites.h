#pragma once

// The record getters of a model object copy their values into the object's XML block.
// The block is made only when something asks for it, so a getter may run while there is
// none and copies nothing; building the block then copies every record's values at once.
// The block holds what the getters give, however it is reached (the IN4 write that
// calls them all, or an XML save, editor or check without it), while reading and writing
// IN4 never make one. Record is the object's enumeration of its copying getters, the
// last of which is Last.
namespace XmlRecordWrites {

template <class Record, Record Last, class Write>
void writeEvery(Write write)
{
    for (int index = 0; index <= static_cast<int>(Last); ++index) write(static_cast<Record>(index));
}

}  // namespace XmlRecordWrites
