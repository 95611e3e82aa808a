#include "help_texts.h"

namespace folivane::store {

// One line: no line break, no link, no end tag for body or html.
const std::string_view kTomeviaLHelpText =
    "<body><center><h2>Folivane</h2></center><br><br>"
    "Thank you for using Folivane, an offline reader for a selection of several thousand "
    "encyclopedia articles, each of them reviewed by hand, with their images.<br><br>"
    "The selection was made by the Folivane editors and can be downloaded from www.example.org/selection. "
    "Folivane costs nothing, works on Linux (tested on Debian) and can be had from its web site, www.example.org. "
    "Please visit that site for further help, for updates and for the versions for other operating systems. "
    "The HTML viewer of the Linux version is still to be improved.<br><br>"
    "If you like Folivane, please post links to www.example.org in forums, blogs and web pages. "
    "Thank you.<br><br>"
    "Written by the Folivane developers<br>"
    "Dedicated to everyone who reads to learn";

// Five lines, each break a bare CR. Line 3 holds the seventeen style rules.
const std::string_view kTomeviaWHelpText =
    "<html lang=en xml:lang=en xmlns=\"http://www.w3.org/1999/xhtml\"><head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r"
    "<style type=\"text/css\">\r"
    "body {color: #202020; background: #ffffff; margin: 0; padding: 0; line-height: 1.4em;}"
    "a {color: #0645ad; text-decoration: none;}"
    "a:visited {color: #0b0080; text-decoration: none;}"
    "a:active {color: #faa700; text-decoration: none;}"
    "a:hover {color: #0645ad; text-decoration: underline;}"
    "a.stub {color: #772233; text-decoration: none;}"
    "img {border: none; vertical-align: middle;}"
    "p {margin: 0.4em 0 0.5em 0; line-height: 1.5em;}"
    "p img {margin: 0;}"
    "hr {height: 1px; color: #aaaaaa; background-color: #aaaaaa; border: 0; margin: 0.2em 0 0.2em 0;}"
    "h1, h2, h3, h4, h5, h6 {color: #000000; background: none; margin: 0; padding-top: 0.5em; padding-bottom: 0.17em; border-bottom: 1px solid #aaaaaa;}"
    "ul {line-height: 1.5em; list-style-type: square; margin: 0.3em 0 0 1.5em; padding: 0;}"
    "ol {line-height: 1.5em; margin: 0.3em 0 0 3.2em; padding: 0; list-style-image: none;}"
    "li {margin-bottom: 0.1em;}"
    "dt {font-weight: bold; margin-bottom: 0.1em;}"
    "dl {margin-top: 0.2em; margin-bottom: 0.5em;}"
    "dd {line-height: 1.5em; margin-left: 2em; margin-bottom: 0.1em;}"
    "</style>\r"
    "</head>\r"
    "<body leftmargin=10><center><h2>Folivane</h2></center><br><br>"
    "Thank you for using Folivane, an offline reader for a selection of several thousand "
    "encyclopedia articles, each of them reviewed by hand, with their images.<br><br>"
    "The selection was made by <a href=\"http://www.example.org/editors\" target=_blank>the Folivane editors</a> "
    "and can be downloaded from <a href=\"http://www.example.org/selection\" target=_blank>here</a>. "
    "Folivane costs nothing, works on Windows 95,98,ME,NT,2000,XP,Vista and can be had from its web site, "
    "<a href=\"http://www.example.org\" target=_blank>www.example.org</a>. "
    "Please visit that site for further help, for updates and for the versions for other operating systems.<br><br>"
    "To start Folivane use buttons from the top left corner: (Subject Index, Title Index, Search for keywords, Random Subject)<br><br>"
    "If you like Folivane, please post links to "
    "<a href=\"http://www.example.org\" target=_blank>http://www.example.org</a> in forums, blogs and web pages. "
    "Thank you.<br><br>"
    "Written by the Folivane developers<br>"
    "Dedicated to everyone who reads to learn";

}  // namespace folivane::store
