CREATE TABLE fbrS (Numdoc INTEGER, DateDoc TEXT, DateNum INTEGER, CodeProd INTEGER, Qe INTEGER, Qs INTEGER, Obs TEXT);
CREATE INDEX fbrS_numdoc_prod ON fbrS (Numdoc, CodeProd);
CREATE INDEX fbrS_calendar ON fbrS ((substr(DateDoc,1,2)+31*substr(DateDoc,4,2)+372*substr(DateDoc,-4)), Numdoc);
CREATE INDEX fbrS_prod ON fbrS (CodeProd);
