"""The wizard's own words as a walk meets them, in the language it speaks:
English, or a translation of translations/, read from its catalogue. The
accessibility tree names a button by its text without its access key's
"&"."""

import os
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass

# The catalogues of languages written right to left.
RIGHT_TO_LEFT = {"ar", "he", "fa"}
TRANSLATIONS = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "translations")


@dataclass(frozen=True)
class Texts:
    information: str = "Information"  # the information page's text box
    log: str = "Installation log"  # the progress page's
    continue_: str = "Continue"
    exit: str = "Exit"
    station: str = "Install the Station Software"
    administration: str = "Install the Administration Software"
    completed: str = ("Setup has successfully completed installation. "
                      "To use the installed software you must re-start your computer.")
    ok: str = "OK"
    confirm: str = "Confirm"
    question: str = "Are you sure you want to exit?"
    yes: str = "Yes"
    no: str = "No"
    # The access keys, in lower case.
    continue_key: str = "c"
    exit_key: str = "x"
    yes_key: str = "y"
    no_key: str = "n"
    default_title: str = "Install."
    # The log's own lines.
    script_header: str = "Install script: "
    copying: str = "Copying files..."
    registry: str = "Updating Registry..."
    start_menu: str = "Updating Start Menu..."
    # Right to left, the log isolates the script's path (FIRST STRONG ISOLATE).
    path_isolate: str = ""

    @classmethod
    def of(cls, language=None):
        """The words of that language's catalogue; English for None."""
        if language is None:
            return cls()
        catalogue = {}
        root = ElementTree.parse(os.path.join(TRANSLATIONS, f"setup_{language}.ts")).getroot()
        for context in root.iter("context"):
            for message in context.iter("message"):
                catalogue[(context.findtext("name"), message.findtext("source"))] = message.findtext("translation")

        def text(context, source):
            return catalogue[(context, source)].replace("&", "")

        def key(context, source):
            translation = catalogue[(context, source)]
            return translation[translation.index("&") + 1].lower()
        return cls(information=text("TInstallationInformationForm", "Information"),
                   log=text("TFileCopyForm", "Installation log"),
                   continue_=text("TInstallationInformationForm", "&Continue"),
                   exit=text("TInstallationInformationForm", "E&xit"),
                   station=text("TInstallationTypeSelectionForm", "Install the Station Software"),
                   administration=text("TInstallationTypeSelectionForm", "Install the Administration Software"),
                   completed=text("TFileCopyForm", cls.completed), ok=text("MessageBoxes", "OK"),
                   confirm=text("MessageBoxes", "Confirm"),
                   question=text("ExitConfirmation", "Are you sure you want to exit?"),
                   yes=text("MessageBoxes", "&Yes"), no=text("MessageBoxes", "&No"),
                   continue_key=key("TInstallationInformationForm", "&Continue"),
                   exit_key=key("TInstallationInformationForm", "E&xit"), yes_key=key("MessageBoxes", "&Yes"),
                   no_key=key("MessageBoxes", "&No"),
                   default_title=text("TBackgroundForm", "Install."),
                   script_header=text("TFileCopyForm", "Install script: "),
                   copying=text("TFileCopyForm", "Copying files..."),
                   registry=text("TFileCopyForm", "Updating Registry..."),
                   start_menu=text("TFileCopyForm", "Updating Start Menu..."),
                   path_isolate="\u2068" if language in RIGHT_TO_LEFT else "")

    def log_lines(self, folder, entries):
        """The progress page's log for a script in folder and the lines its
        walk gives."""
        return "\n".join([f"{self.script_header}{self.path_isolate}{folder}/install.dat", self.copying, *entries, self.registry,
                          self.start_menu])


ENGLISH = Texts()
