#pragma once
// A pipeline between qpdf's writer and the file that makes the cancel check on every
// block the writer gives, so a cancel stops a save within one object's bytes rather
// than at the writer's next percent (which, at the strongest settings, can be a second
// of deflate away).

#include <qpdf/Pipeline.hh>

#include <cstddef>

#include "tov/rapor.h"

namespace tov {

class IptalBorusu : public Pipeline {
public:
    // `sonraki` gets every block written while the flag is clear; `rapor` is not owned.
    IptalBorusu(const Rapor& rapor, Pipeline& sonraki);
    ~IptalBorusu() override;
    void write(unsigned char const* veri, size_t uzunluk) override;  // throws tov::Iptal
    void finish() override;

private:
    const Rapor& rapor_;
};

}  // namespace tov
