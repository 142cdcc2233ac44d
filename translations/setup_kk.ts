<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="kk" sourcelanguage="en">
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>%1 файлын ашу мүмкін емес</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Мәтін мәтін өрісінің сыйымдылығынан асып кетті</translation>
    </message>
</context>
<context>
    <name>ExitConfirmation</name>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Шынымен шыққыңыз келе ме?</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Иә</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Жоқ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Растау</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Болдырмау</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Қайталау</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Қ&amp;ию</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Көшіру</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Қ&amp;ою</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Жою</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Барлығын таңдау</translation>
    </message>
</context>
<context>
    <name>TBackgroundForm</name>
    <message>
        <source>Install.</source>
        <translation>Орнату.</translation>
    </message>
</context>
<context>
    <name>TFileCopyForm</name>
    <message>
        <source>Installation log</source>
        <translation>Орнату журналы</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Шығу</translation>
    </message>
    <message>
        <source>Setup has successfully completed installation. To use the installed software you must re-start your computer.</source>
        <translation>Орнату бағдарламасы орнатуды сәтті аяқтады. Орнатылған бағдарламалық жасақтаманы пайдалану үшін компьютерді қайта іске қосу қажет.</translation>
    </message>
    <message>
        <source>Install script: </source>
        <translation>Орнату сценарийі: </translation>
    </message>
    <message>
        <source>Copying files...</source>
        <translation>Файлдарды көшіру...</translation>
    </message>
    <message>
        <source>Updating Registry...</source>
        <translation>Тізілімді жаңарту...</translation>
    </message>
    <message>
        <source>Updating Start Menu...</source>
        <translation>«Бастау» мәзірін жаңарту...</translation>
    </message>
</context>
<context>
    <name>TInstallationInformationForm</name>
    <message>
        <source>Information</source>
        <translation>Ақпарат</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Келесі</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Шығу</translation>
    </message>
</context>
<context>
    <name>TInstallationTypeSelectionForm</name>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Келесі</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Шығу</translation>
    </message>
    <message>
        <source>Install the Administration Software</source>
        <translation>Әкімші бағдарламасын орнату</translation>
    </message>
    <message>
        <source>Install the Station Software</source>
        <translation>Станция бағдарламасын орнату</translation>
    </message>
</context>
</TS>
