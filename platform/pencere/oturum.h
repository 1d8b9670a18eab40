#pragma once
// The toolkit's application object. Exactly one lives for the run of the program (or of a
// test executable), made before any window, font, image decoder or PDF document.

#include <memory>

namespace platform {

class Oturum {
public:
    // Makes the Qt application object, then puts the numeric locale back to "C" (Qt adopts
    // the environment's locale), so that numbers formatted into PDF, SVG or reports
    // always use a decimal point; Qt's own texts are Turkish when its translations are
    // installed.
    Oturum(int& argc, char** argv);
    ~Oturum();
    Oturum(const Oturum&) = delete;
    Oturum& operator=(const Oturum&) = delete;

private:
    struct Ic;
    std::unique_ptr<Ic> ic_;
};

}  // namespace platform
