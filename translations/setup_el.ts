<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του αρχείου %1</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Το κείμενο υπερβαίνει τη χωρητικότητα του πλαισίου κειμένου</translation>
    </message>
</context>
<context>
    <name>ExitConfirmation</name>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να πραγματοποιήσετε έξοδο;</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ναι</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>Ό&amp;χι</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Επιβεβαίωση</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Αναίρεση</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Επανάληψη</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Απο&amp;κοπή</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Α&amp;ντιγραφή</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Ε&amp;πικόλληση</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
</context>
<context>
    <name>TBackgroundForm</name>
    <message>
        <source>Install.</source>
        <translation>Εγκατάσταση.</translation>
    </message>
</context>
<context>
    <name>TFileCopyForm</name>
    <message>
        <source>Installation log</source>
        <translation>Αρχείο καταγραφής εγκατάστασης</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>Setup has successfully completed installation. To use the installed software you must re-start your computer.</source>
        <translation>Το πρόγραμμα εγκατάστασης ολοκλήρωσε με επιτυχία την εγκατάσταση. Για να χρησιμοποιήσετε το εγκατεστημένο λογισμικό, πρέπει να επανεκκινήσετε τον υπολογιστή σας.</translation>
    </message>
    <message>
        <source>Install script: </source>
        <translation>Δέσμη ενεργειών εγκατάστασης: </translation>
    </message>
    <message>
        <source>Copying files...</source>
        <translation>Αντιγραφή αρχείων...</translation>
    </message>
    <message>
        <source>Updating Registry...</source>
        <translation>Ενημέρωση μητρώου...</translation>
    </message>
    <message>
        <source>Updating Start Menu...</source>
        <translation>Ενημέρωση μενού "Έναρξη"...</translation>
    </message>
</context>
<context>
    <name>TInstallationInformationForm</name>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Επόμενο</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
</context>
<context>
    <name>TInstallationTypeSelectionForm</name>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Επόμενο</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>Install the Administration Software</source>
        <translation>Εγκατάσταση λογισμικού διαχείρισης</translation>
    </message>
    <message>
        <source>Install the Station Software</source>
        <translation>Εγκατάσταση λογισμικού σταθμών</translation>
    </message>
</context>
</TS>
